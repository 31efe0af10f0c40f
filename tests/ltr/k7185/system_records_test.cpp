#include "ltr/k7185/k7185_test.h"
#include "ltr/k7185/rules/system_store.h"

namespace kpt::k7185 {
namespace {

// In the band plan channel 5 is 851.1125 MHz and channel 9 is 851.2125 MHz, which makes the base 806.1 MHz.
class SystemRecords : public K7185Test {
 protected:
  SystemRecords() {
    SetUsualBlock();
    ListSystems({3, 16});
    Fill({{systemList_systemType, "Conventional"}}, 1);
    Press(nextSystem);
    Fill({{borderOffset, "Enabled"},
          {groupData_convChannel, "9"},
          {groupData_txInhibit, "Yes"},
          {groupData_talkAround, "Yes"},
          {groupData_receivedCallIndic, "Yes"}});
    Press(nextSystem);
    Fill({{area, "1"},
          {groupScanning, "Enabled"},
          {priorityDecodeIndic, "Enabled"},
          {blockDecodeStartID, "1"},
          {blockDecodeStopID, "2"},
          {txInhibitStartID, "3"},
          {txInhibitStopID, "4"},
          {priorityGroup1ID, "5"},
          {priorityGroup2ID, "250"},
          {rptrChannels_fccChannel1, "5"},
          {groupData_decodeID, "12"},
          {groupData_encodeID, "250"},
          {groupData_idType, "Transpond"},
          {groupData_extAlert, "Yes"}});
    Fill({{rptrChannels_fccChannel4, "9"}, {rptrChannels_ricRptr4, "Yes"}, {rptrChannels_borderOffset4, "Yes"}}, 4);
  }

  // An older radio does not hold the blocks, which give the transmit frequencies.
  void ExpectSameAfterReading(Version version) {
    const Items before = Image(version);
    ASSERT_TRUE(Read(before, version));
    SetUsualBlock();
    EXPECT_EQ(Image(version), before);
    EXPECT_EQ(db[rptrChannels_fccChannel4].GetValue(4), 9);
    // Before 2.00 a conventional system's border offset is that of its groups; from then on only they have one.
    Press(nextSystem);
    EXPECT_EQ(db[groupData_borderOffsetGroup].GetText(), "Yes");
    EXPECT_EQ(db[borderOffset].IsOn(), (version < Version{2, 0}));
  }
};

TEST_F(SystemRecords, Version201) {
  EXPECT_EQ(Packed(7), "83 01 B3 01 02 03 04 05 FA 8E 10 00 00 02 80 00 10 0F F5 8E 10 80 8F F9 8E 10 81 10 02 00");
  EXPECT_EQ(Packed(8), "83 01 01 0C FA 09 10 01 01 0F F9 01 E9 7F 7F 4B 81");
  ExpectSameAfterReading({2, 1});

  // The records count from the band's lowest frequency, whatever item 6 gives.
  Items items = Image();
  items[6].replace(6, 17, "00 00 00 00 00 00");
  ASSERT_TRUE(Read(items));
  EXPECT_EQ(db[rptrChannels_fccChannel1].GetValue(), 5);
  EXPECT_EQ(db[rptrChannels_fccChannel4].GetValue(4), 9);
}

TEST_F(SystemRecords, Version200) {
  EXPECT_EQ(Packed(6, {2, 0}).substr(0, 23), "28 02 01 22 B4 00 E8 90");
  EXPECT_EQ(Packed(7, {2, 0}), "83 01 B3 01 02 03 04 05 FA 8E 10 8E 10 02 80 00 10 0E 11 80 8E 19 81 10 02 00");
  EXPECT_EQ(Packed(8, {2, 0}), "83 01 01 0C FA 09 10 01 01 0E 19 00 09 7F 7F 4B 81");
  ExpectSameAfterReading({2, 0});
}

TEST_F(SystemRecords, Version102) {
  EXPECT_EQ(Packed(7, {1, 2}), "83 01 B1 01 01 02 03 04 05 FA 8E 10 02 80 00 10 0E 11 8E 19 10 02 00");
  ExpectSameAfterReading({1, 2});
  // The border offset of the conventional system has reached its group.
  EXPECT_EQ(Packed(8), "83 01 01 0C FA 09 10 01 01 0F F9 01 E9 7F 7F 4B 81");

  // With the step flag clear, 4504 steps of 10 kHz give 851.14 MHz. The repeater takes the system's border offset.
  Unpack({{7, "83 01 2E 00 00 00 00 00 00 00 00 00 01 80 00 00 11 98 10 01 00"}}, {1, 1});
  EXPECT_EQ(db[rptrChannels_fccChannel1].GetValue(), 6);
  // Bit 6 of the first byte is no part of the count.
  SetUsualBlock();
  Unpack({{7, "83 01 2E 00 00 00 00 00 00 00 00 00 01 80 00 00 51 98 10 01 00"}}, {1, 1});
  EXPECT_EQ(db[rptrChannels_fccChannel1].GetValue(), 6);
  EXPECT_EQ(db[rptrChannels_borderOffset1].GetText(), "Yes");
  EXPECT_TRUE(db[systemLockout].IsOn());
  EXPECT_EQ(Packed(7).substr(6, 2), "AC");
  EXPECT_TRUE(Packed(7).ends_with("10 03 00"));
}

TEST_F(SystemRecords, TheSmallerStepClearsTheStepFlags) {
  Fill({{channelSpacing, "10"}, {channelBlocks_rxFreq, "851"}, {channelBlocks_txFreq, "806"}});
  EXPECT_EQ(Packed(7), "83 01 33 01 02 03 04 05 FA 91 94 00 00 02 80 00 10 13 F0 91 94 00 93 F4 91 94 01 10 00 00");
  const Items before = Image();
  ASSERT_TRUE(Read(before));
  EXPECT_EQ(Image(), before);
}

TEST_F(SystemRecords, RepeaterModeGoesWithEveryGroup) {
  Fill({{radioInRepeaterMode, "Enabled"}, {groupData_idType, "RIC"}});
  EXPECT_EQ(Packed(8), "83 01 01 0C FA 23 10 01 01 0F F9 01 E9 7F 7F 4B 85");
  Unpack({});
  EXPECT_TRUE(db[radioInRepeaterMode].IsOn());
  EXPECT_EQ(db[groupData_idType].GetText(), "RIC");
  EXPECT_EQ(db[groupData_txInhibit].GetText(), "Yes");
}

using LtrGroupRecords = K7185Test;

// In a new database system 1 is LTR, and its only group has IDs 0.
TEST_F(LtrGroupRecords, EveryFlagHasItsOwnBit) {
  const struct {
    ChoiceId field;
    const char* value;
    const char* flags;
  } cases[] = {
      {groupData_extAlert, "Yes", "01"},          {groupData_idType, "RIC", "02"},
      {groupData_talkAround, "Yes", "04"},        {groupData_idType, "Transpond", "08"},
      {groupData_receivedCallIndic, "Yes", "10"}, {groupData_txInhibit, "Yes", "20"},
  };
  for (const auto& [field, value, flags] : cases) {
    db.SetAllDefaults();
    Fill({{field, value}});
    EXPECT_EQ(Packed(8), std::string("81 01 01 00 00 ") + flags) << field.identifier;
    db.SetAllDefaults();
    Unpack({{8, std::string("81 01 01 00 00 ") + flags}});
    EXPECT_EQ(db[field].GetText(), value) << field.identifier;
  }
}

TEST_F(LtrGroupRecords, IdsTakeAWholeByte) {
  Fill({{groupData_decodeID, "200"}, {groupData_encodeID, "129"}});
  EXPECT_EQ(Packed(8), "81 01 01 C8 81 00");
  Unpack({});
  EXPECT_EQ(db[groupData_decodeID].GetValue(), "200");
  EXPECT_EQ(db[groupData_encodeID].GetValue(), "129");
}

TEST_F(SystemRecords, AnOlderRadioIsNotGivenAChannelThatItsBandPlanLacks) {
  Fill({{channelBlocks_chanStop, "1000"}, {rptrChannels_fccChannel2, "912"}});
  EXPECT_EQ(ValidateForFinal(), "");
  EXPECT_NO_THROW(Image());
  EXPECT_THROW(Image({2, 0}), PackRefused);
}

TEST_F(SystemRecords, SystemNumbersAbove16CannotBeHeld) {
  const Items sound = Image();
  for (const auto& [number, taken] : {std::pair{"10", true}, {"11", false}}) {
    Items items = sound;
    for (const auto& [item, byte] : {std::pair{7, 27}, {8, 6}, {11, 3}}) {
      ASSERT_EQ(items[item].substr(3 * byte, 2), "10") << item;
      items[item].replace(3 * byte, 2, number);
    }
    EXPECT_EQ(Read(items), taken) << number;
  }
}

using SystemList = K7185Test;

// Conventional systems 1, 2, ... with one group each.
TEST_F(SystemList, ARadioHoldsAtMostTenSystems) {
  for (const int count : {10, 11}) {
    Items items = Image();
    items[6].replace(3, 2, ToHex({static_cast<std::uint8_t>(count)}));
    items[7] = items[8] = items[11] = "";
    for (const int number : Indexes(1, count + 1)) {
      const std::string system = ToHex({static_cast<std::uint8_t>(number)});
      items[7] += system + " 02 ";
      items[8] += system + " 01 01 00 00 00 00 7F 7F 40 80 ";
      items[11] += system + " 01 80 ";
    }
    items[7] += "00";
    EXPECT_EQ(Read(items), count == 10) << count;
  }
}

// Conventional systems 1, 2 and 3; the groups of each are numbered 1 to 9 and 0. A radio may hold more than 24 groups,
// and packing keeps the first 24: the last system keeps four.
TEST_F(SystemList, ARadioMayHoldMoreThanTwentyFourGroups) {
  const char* const scanLists[] = {"", "80", "C0", "E0", "F0", "F8", "FC", "FE", "FF", "FF 80", "FF C0"};
  for (const int last : {4, 5, 6}) {
    Items items = Image();
    items[6].replace(3, 2, "03");
    items[7] = "01 02 02 02 03 02 00";
    items[8] = items[11] = "";
    for (const int number : Indexes(1, 4)) {
      const int count = number == 3 ? last : 10;
      const std::string system = ToHex({static_cast<std::uint8_t>(number)});
      const std::string groups = ToHex({static_cast<std::uint8_t>(count)});
      items[8] += system + " " + groups;
      for (const int group : Indexes(1, count + 1))
        items[8] += " 0" + std::to_string(group % 10) + " 00 00 00 00 7F 7F 40 80";
      items[11] += system + " " + groups + " " + scanLists[count] + " ";
    }
    ASSERT_TRUE(Read(items)) << last;
    EXPECT_EQ(StoreOf(db).CountAllGroups(), 20 + last);
    EXPECT_EQ(Packed(11), "01 0A FF C0 02 0A FF C0 03 04 F0") << last;
  }
}

TEST_F(SystemRecords, DataThatCannotBeHeldChangeNothing) {
  const Items sound = Image();
  const struct {
    const char* what;
    int item;
    std::size_t byte;
    const char* value;
  } cases[] = {
      {"a radio type that the program lacks", 6, 0, "27"},
      {"eleven systems", 6, 1, "0B"},
      {"a system too many", 6, 1, "03"},
      {"system 0", 7, 0, "80"},
      {"system 17", 7, 27, "11"},
      {"one number twice", 7, 27, "03"},
      {"home channel 0", 7, 1, "00"},
      {"home channel 21", 7, 1, "15"},
      {"a repeater that is not listed", 7, 13, "03"},
      {"twenty-one repeaters", 7, 13, "15"},
      {"groups of no system", 8, 0, "84"},
      {"groups of the other type", 8, 0, "03"},
      {"no groups", 8, 7, "00"},
      {"eleven groups", 8, 1, "0B"},
      {"a longer scan list", 11, 1, "02"},
      {"no spacing", 14, 6, "00"},
  };
  for (const auto& [what, item, byte, value] : cases) {
    Items items = sound;
    items[item].replace(3 * byte, 2, value);
    EXPECT_FALSE(Read(items)) << what;
  }
  for (const int item : {6, 7, 8, 9, 10, 11, 14}) {
    Items items = sound;
    items[item].resize(items[item].size() - 6);
    EXPECT_FALSE(Read(items)) << "short item " << item;
  }
  for (const int item : {6, 7, 8, 15}) {
    Items items = sound;
    items.erase(item);
    EXPECT_FALSE(Read(items)) << "missing item " << item;
  }
  EXPECT_EQ(Image(), sound);
  EXPECT_EQ(TakeMessages(), "");
}

}  // namespace
}  // namespace kpt::k7185
