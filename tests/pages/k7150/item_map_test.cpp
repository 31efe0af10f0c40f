/*
 * Pins down where settings lie in the radio's numbered items and in which order the items are
 * packed. The table-driven tests set fields directly, pack one item and compare its bytes; fields
 * that lie in their own bytes are then reset and read back from those bytes. The remaining tests
 * cover what a new database packs to and whether it survives being saved to a file and loaded
 * again. A change in the item map that moves a field or an item shows up here first as different
 * bytes.
 */
#include "database/ri_file.h"
#include "pages/k7150/k7150_test.h"

namespace kpt::k7150 {
namespace {

using ItemLayout = K7150Test;

TEST_F(ItemLayout, ItemsComeInTheSameOrderInEveryVersion) {
  // The item numbers in the order they must be packed. An item keeps its place even in a version
  // that does not hold it: 163 packs to nothing at 4.4, yet it is expected here for 1.0 as well.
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
    // The position in the list is the bit number, counted from the least significant bit of the
    // whole item, so the ninth switch of item 112 is bit 8 and lies outside the last byte.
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
      // Turns one switch on and the others of the item off, so neither a misplaced switch nor two
      // switches on the same bit can pass.
      for (const ChoiceId each : switches) db[each].SetValue(each == switches[bit]);
      // The whole item is read as one number, so a stray bit in another byte fails the comparison
      // too.
      RI_ITEM packed(item, FromHex(Packed(item)));
      EXPECT_EQ(packed.GetNumberAt(0, packed.GetSize()), 1U << bit) << switches[bit].identifier;
    }
  }
}

// SetValue takes values that Type refuses, such as 2 for silFldLen. That lets the cases fill a
// byte up to 255 whatever limits apply to typed text, so they test the layout alone.
TEST_F(ItemLayout, FieldsWithoutConvertersLieInTheirOwnBytes) {
  const struct {
    int item;
    // A number wider than one byte is stored high byte first: 300 is 01 2C.
    std::vector<std::pair<NumberId, int>> numbers;
    // Choices are given by their stored code, not by the text that Type takes.
    std::vector<std::pair<ChoiceId, int>> choices;
    std::string bytes;
  } cases[] = {
      {83, {}, {{foacsu, 0}}, "00"},
      {84, {{defCallTimeLimit, 300}}, {}, "01 2C"},
      {85, {{defEmergCallTimeLimit, 900}}, {}, "03 84"},
      {74, {{tu, 180}}, {}, "00 B4"},
      {20, {}, {{ctrlCat, 8}}, "08"},
      {18, {{areaFldLen, 5}}, {}, "05"},
      {17, {{zoneFldLen, 4}}, {}, "04"},
      {65, {{silFldLen, 2}}, {}, "02"},
      {56, {{numPresselOnMsg, 3}}, {}, "03"},
      {57, {{numPresselOffMsg, 4}}, {}, "04"},
      {48, {{nc1C, 21}, {nc1T, 7}}, {}, "15 07"},
      {48, {{nc1C, 200}, {nc1T, 255}}, {}, "C8 FF"},
      {49, {{nc2C, 16}, {nc2T, 55}}, {}, "10 37"},
      {49, {{nc2C, 255}, {nc2T, 128}}, {}, "FF 80"},
      {51, {{nvC, 2}, {nvT, 3}}, {}, "02 03"},
      {52, {{nx1C, 11}, {nx1T, 4}}, {}, "0B 04"},
      {53, {{nx2C, 12}, {nx2T, 5}}, {}, "0C 05"},
      {54, {{nz1, 6}}, {}, "06"},
      {55, {{nz2, 7}}, {}, "07"},
      {50, {{nt, 1236}}, {}, "04 D4"},
      {92, {{nd1, 1}}, {}, "01"},
      {93, {{nd2, 2}}, {}, "02"},
      {95, {{nw, 9}}, {}, "09"},
      {97, {{ni, 17}}, {}, "11"},
      {94, {{ne, 18}}, {}, "12"},
      {96, {{nr, 19}}, {}, "13"},
      {66, {{tc, 20}}, {}, "14"},
      {67, {{td, 25}}, {}, "19"},
      {70, {{tj, 30}}, {}, "1E"},
      {71, {{tn, 8}}, {}, "08"},
      {72, {{ts, 9}}, {}, "09"},
      {73, {{tt, 40}}, {}, "28"},
      {62, {{ta, 41}}, {}, "29"},
      {98, {{tb, 42}}, {}, "2A"},
      {100, {{tp, 43}}, {}, "2B"},
      {76, {{tw, 44}}, {}, "2C"},
      {99, {{ti, 45}}, {}, "2D"},
      {31, {}, {{compHunt, 0}}, "00"},
      {82, {{homeZone, 513}}, {}, "02 01"},
      {12, {}, {{interfleetGpCalls, 0}}, "00"},
      {14, {{abbrevDiallingLmt, 49}}, {}, "31"},
      {117, {}, {{fcnButtonFcn, 3}}, "03"},
      {119, {}, {{normBckltngLevel, 1}}, "01"},
      {126, {}, {{toneSet, 1}}, "01"},
      {127, {}, {{testModeOnPwrUp, 2}}, "02"},
      {40, {{valueOfInfoInRqr, 32767}}, {}, "7F FF"},
      {115, {{sosCallTimeLimit, 100}, {numOfRetries, 200}, {sosTxTime, 30}, {sosRxTime, 40}}, {}, "64 C8 1E 28"},
      {118,
       {{delayTime, 14}, {activeTime, 25}},
       {{extAlert, 1},
        {cadence, 2},
        {alertOnEmergCalls, 1},
        {alertOnSpeechCalls, 0},
        {alertOnDataCalls, 1},
        {alertOnGroupCalls, 0},
        {alertOnIndCalls, 1},
        {alertOnIncludeCalls, 0},
        {alertOnStatusCalls, 1}},
       "0E 19 02 55"},
      {135,
       {},
       {{baudRate_PortA, 1},
        {baudRate_PortB, 2},
        {bitsPerCharPortB, 0},
        {parityPortB, 2},
        {numStopBitsPortB, 1},
        {handshakingModePortB, 2}},
       "01 00 02 2C"},
  };
  for (const auto& [item, numbers, choices, bytes] : cases) {
    for (const auto& [field, value] : numbers) db[field].SetValue(value);
    for (const auto& [field, code] : choices) db[field].SetValue(code);
    EXPECT_EQ(Packed(item), bytes) << item;

    // Going back to the defaults first keeps the values set above from passing for values read out
    // of the bytes.
    db.SetAllDefaults();
    Unpack({{item, bytes}});
    for (const auto& [field, value] : numbers) EXPECT_EQ(db[field].GetValue(), value) << field.identifier;
    for (const auto& [field, code] : choices) EXPECT_EQ(db[field].GetValue(), code) << field.identifier;
  }
}

// Item 115 holds the call time limit, the retries, the TX time and the RX time: 78 14 08 07 is
// 120, 20, 8 and 7.
TEST_F(ItemLayout, NewDatabaseGivesTheSharedItemsItsDefaults) {
  const std::pair<int, std::string> items[] = {
      {109, "04"}, {115, "78 14 08 07"}, {48, "14 06"}, {49, "0F 36"}, {125, "03"}};
  for (const auto& [item, bytes] : items) EXPECT_EQ(Packed(item), bytes) << item;

  // Numbers start an unpacking at 0, so these come from the bytes.
  Unpack({{115, "78 14 08 07"}, {49, "0F 36"}});
  EXPECT_EQ(db[sosCallTimeLimit].GetValue(), 120);
  EXPECT_EQ(db[sosRxTime].GetValue(), 7);
  EXPECT_EQ(db[nc2C].GetValue(), 15);
  EXPECT_EQ(db[nc2T].GetValue(), 54);
}

TEST_F(ItemLayout, NewDatabaseSurvivesAFileWithoutAMessage) {
  const RI_FILE file(database, MakeProduct().link.bufferSize);
  // If encoding fails, value() throws and the test ends here, before an empty text could be
  // compared with another.
  const std::string saved = file.Encode().value();
  EXPECT_EQ(file.Decode(saved), Database::Outcome::Taken);
  // An equal second text shows that loading neither lost nor altered a setting. The empty message
  // list below adds that no default was objected to on the way.
  EXPECT_EQ(file.Encode(), saved);
  EXPECT_EQ(TakeMessages(), "");
}

}  // namespace
}  // namespace kpt::k7150
