#include "database/ri_file.h"
#include "pages/k7150/k7150_test.h"

namespace kpt::k7150 {
namespace {

using ItemLayout = K7150Test;

TEST_F(ItemLayout, ItemsComeInTheSameOrderInEveryVersion) {
  const std::vector<int> order = {
      128, 137, 113, 122, 129, 144, 145, 1,   5,   138, 147, 140, 4,   6,   8,   7,   9,   13,  15,  130, 83,  84,
      85,  109, 74,  139, 148, 2,   3,   161, 20,  112, 111, 102, 107, 103, 108, 19,  142, 18,  17,  65,  56,  57,
      48,  49,  51,  52,  53,  54,  55,  50,  92,  93,  95,  97,  94,  96,  66,  67,  70,  71,  72,  73,  62,  98,
      100, 76,  99,  124, 31,  21,  22,  25,  143, 159, 63,  44,  45,  46,  58,  23,  24,  101, 162, 121, 104, 16,
      59,  82,  116, 120, 160, 118, 12,  14,  114, 133, 10,  134, 117, 115, 150, 135, 136, 146, 155, 68,  69,  149,
      151, 152, 153, 154, 156, 158, 157, 11,  106, 125, 110, 119, 126, 127, 40,  141, 131, 163};
  for (const Version version : {Version{1, 0}, {3, 20}, {5, 4}}) {
    std::vector<int> packed;
    for (const RI_ITEM& item : database.GetMap().PackAll(version)) packed.push_back(item.GetNumber());
    EXPECT_EQ(packed, order) << version.ToText();
  }
}

TEST_F(ItemLayout, EachSwitchOfASharedItemHasItsOwnBit) {
  const struct {
    int item;
    std::vector<ChoiceId> fromBit0;
  } cases[] = {
      {109,
       {radioIsADesp, drctDespCalls, callTimeCountup, ignoreTSCCallTimeLimit, handsFree, incomingCallSetupTone,
        despatcherQueueRequests, dtmfTones}},
      {112,
       {pabxCalls, interfleetCalls, techAccess, dataCalls, dontDisturb, divertOwnCalls, divertThirdPartyCalls,
        statusCalls, alliCalls, ntOpServCalls, abbrevDial, pstnCalls}},
      {120,
       {sosCalls, econTimeoutWithIgnOnEnabled, econBckltng, fcnButtonOpn, callbackFclty, defToneLvl, keypressConfTones,
        pttInitCall}},
      {125, {hookswitchMon, txInhibitOnBusy}},
      {161,
       {multipleRegistration, transmitSlotTiming, econTimeoutWithIgnOffEnabled, userGroupSelect,
        siteSelectAndResumingHunt, ecrCallClear, singlePressPTTCall, muteRxAudioSOSCalls}},
  };
  for (const auto& [item, switches] : cases) {
    for (const int bit : Indexes(static_cast<int>(switches.size()))) {
      for (const ChoiceId each : switches) db[each].SetValue(each == switches[bit]);
      RI_ITEM packed(item, FromHex(Packed(item)));
      EXPECT_EQ(packed.GetNumberAt(0, packed.GetSize()), 1U << bit) << switches[bit].identifier;
    }
  }
}

TEST_F(ItemLayout, NewDatabaseSurvivesAFileWithoutAMessage) {
  const RI_FILE file(database, MakeProduct().link.bufferSize);
  const std::string saved = file.Encode().value();
  EXPECT_EQ(file.Decode(saved), Database::Outcome::Taken);
  EXPECT_EQ(file.Encode(), saved);
  EXPECT_EQ(TakeMessages(), "");
}

}  // namespace
}  // namespace kpt::k7150
