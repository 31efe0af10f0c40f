#include "ltr/k7185/k7185_test.h"
#include "ltr/k7185/rules/system_store.h"

namespace kpt::k7185 {
namespace {

class Systems : public K7185Test {
 protected:
  Systems() { SetUsualBlock(); }

  int Current() {
    EXPECT_EQ(db[currentSystem].GetValue(), db[currentSystemGP].GetValue());
    return db[currentSystem].GetValue();
  }

  // The values of a column, row by row.
  std::string Column(NumberId column) {
    std::string text;
    for (const int row : db[column].GetTable()->Rows()) text += std::to_string(db[column].GetValue(row)) + " ";
    return text;
  }

  void GiveGroups(std::initializer_list<int> counts) {
    for (const int count : counts) {
      AddRows(groupData, count);
      Press(nextGroup);
    }
  }
};

const std::string Taken = "ERROR! Invalid Number - it has already been used";

TEST_F(Systems, EachSystemKeepsItsDataThroughTheButtons) {
  ListSystems({3, 1, 2});
  Fill({{homeChannel, "7"}, {borderOffset, "Enabled"}});
  AddRows(groupData, 3);
  Press(previousSystem);
  EXPECT_EQ(Current(), 2);
  EXPECT_EQ(db[homeChannel].GetValue(), 1);
  EXPECT_EQ(db[groupData].GetRowCount(), 1);
  EXPECT_FALSE(db[borderOffsetGP].IsOn());

  Press(nextGroup);
  EXPECT_EQ(Current(), 3);
  EXPECT_EQ(db[homeChannel].GetValue(), 7);
  EXPECT_EQ(db[groupData].GetRowCount(), 3);
  EXPECT_TRUE(db[borderOffsetGP].IsOn());
}

TEST_F(Systems, TheStoreFollowsTheList) {
  ListSystems({1, 2});
  Fill({{homeChannel, "7"}});
  Press(nextSystem);
  EXPECT_EQ(Type(systemList_systemNumber, "1", 1), Taken);
  for (const char* number : {"9", "16"}) db[systemList_systemNumber].Enter(1, FieldEvent::Select, number);
  Fill({{systemList_systemType, "Conventional"}}, 1);
  EXPECT_EQ(Current(), 16);
  EXPECT_EQ(db[currentSystemTypeGP].GetText(), "Conventional");
  EXPECT_EQ(db[currentSystem].Validate(0), Verdict::Accept);

  db[systemList].InsertRow(0);
  EXPECT_EQ(Packed(11), "81 01 80 82 01 80 10 01 80");
  db[systemList].DeleteRow(2);
  EXPECT_EQ(Current(), 1);
  EXPECT_EQ(db[homeChannel].GetValue(), 7);
  EXPECT_EQ(db[currentSystemType].GetText(), "LTR");
}

TEST_F(Systems, EachRenumberingReachesTheStore) {
  ListSystems({1, 2, 3});
  Fill({{homeChannel, "4"}});
  Press(nextSystem);
  Fill({{homeChannel, "5"}});
  Press(previousSystem);
  for (const char* number : {"9", "12"}) EXPECT_EQ(Type(systemList_systemNumber, number, 1), "");
  for (const char* number : {"3", "1"}) EXPECT_EQ(Type(systemList_systemNumber, number, 1), Taken);
  EXPECT_EQ(Type(systemList_systemNumber, "17", 1), "ERROR! Out of bounds - 17 is greater than 16");
  EXPECT_EQ(Type(systemList_systemNumber, "0", 1), "ERROR! Out of bounds - 0 is less than 1");
  EXPECT_EQ(Column(systemList_systemNumber), "1 12 3 ");
  Press(nextSystem);
  EXPECT_EQ(Current(), 12);
  EXPECT_EQ(db[homeChannel].GetValue(), 5);

  Press(nextGroup);
  Press(nextGroup);
  for (const char* number : {"7", "16"}) EXPECT_EQ(Type(systemList_systemNumber, number, 0), "");
  EXPECT_EQ(Current(), 16);
  Press(previousSystem);
  EXPECT_EQ(Current(), 3);
  Press(nextSystem);
  EXPECT_EQ(Current(), 16);
  EXPECT_EQ(db[homeChannel].GetValue(), 4);
}

TEST_F(Systems, GroupsKeepTheirNumbersAndDataThroughTheButtons) {
  AddRows(groupData, 3);
  for (const int row : {0, 1, 2}) Fill({{groupData_convChannel, std::to_string(11 * (row + 1))}}, row);
  for (const char* number : {"5", "0"}) EXPECT_EQ(Type(groupData_groupNumber, number, 1), "");
  EXPECT_EQ(Type(groupData_groupNumber, "3", 1), Taken);
  EXPECT_EQ(Type(groupData_groupNumber, "10", 1), "ERROR! Out of bounds - 10 is greater than 9");
  AddRows(systemList, 2);
  Press(nextSystem);
  Press(nextGroup);
  EXPECT_EQ(Column(groupData_groupNumber), "1 0 3 ");
  EXPECT_EQ(Column(groupData_convChannel), "11 22 33 ");

  db[groupData].DeleteRow(0);
  Press(nextGroup);
  EXPECT_EQ(Column(groupData_groupNumber), "1 ");
  Press(previousGroup);
  EXPECT_EQ(Column(groupData_groupNumber), "0 3 ");
  EXPECT_EQ(Column(groupData_convChannel), "22 33 ");
  db[groupData].InsertRow(0);
  db[groupData].InsertRow(2);
  EXPECT_EQ(Column(groupData_groupNumber), "0 1 3 2 ");
}

TEST_F(Systems, TablesStopAtTheirLimits) {
  AddRows(systemList, 10);
  EXPECT_FALSE(db[systemList].InsertRow(3));
  EXPECT_EQ(TakeMessages(), "ERROR! Cannot insert row");
  db[systemList].DeleteRow(3);
  db[systemList].InsertRow(0);
  EXPECT_EQ(Column(systemList_systemNumber), "1 4 2 3 5 6 7 8 9 10 ");
  EXPECT_EQ(Packed(11).substr(0, 27), "81 01 80 84 01 80 82 01 80 ");
  for (int deleted = 0; deleted < 9; ++deleted) db[systemList].DeleteRow(0);
  EXPECT_EQ(Column(systemList_systemNumber), "10 ");
  EXPECT_EQ(Current(), 10);
  EXPECT_FALSE(db[systemList].DeleteRow(0));
  EXPECT_EQ(TakeMessages(), "ERROR! Cannot delete this row");

  EXPECT_FALSE(db[rptrChannels].InsertRow(4));
  EXPECT_FALSE(db[rptrChannels].DeleteRow(0));
  EXPECT_EQ(TakeMessages(), "ERROR! Cannot insert row\nERROR! Cannot delete this row");
  EXPECT_EQ(db[rptrChannels].GetRowCount(), 5);

  AddRows(groupData, 10);
  EXPECT_FALSE(db[groupData].InsertRow(3));
  for (int deleted = 0; deleted < 9; ++deleted) db[groupData].DeleteRow(0);
  EXPECT_FALSE(db[groupData].DeleteRow(0));
  EXPECT_EQ(Column(groupData_groupNumber), "0 ");
}

TEST_F(Systems, DeletingAnotherSystemLeavesThePagesAlone) {
  ListSystems({1, 2, 3});
  Press(nextSystem);
  AddRows(groupData, 2);
  Press(nextSystem);
  Fill({{homeChannel, "6"}});
  db[systemList].DeleteRow(0);
  EXPECT_EQ(Current(), 3);
  EXPECT_EQ(db[homeChannel].GetValue(), 6);
  Press(previousSystem);
  Press(previousSystem);
  EXPECT_EQ(db[homeChannel].GetValue(), 6);

  db[systemList].DeleteRow(1);
  EXPECT_EQ(Current(), 2);
  EXPECT_EQ(db[groupData].GetRowCount(), 2);
  db[systemList].InsertRow(0);
  Fill({{systemList_systemType, "Conventional"}}, 0);
  EXPECT_EQ(db[currentSystemTypeGP].GetText(), "Conventional");
  Press(nextGroup);
  EXPECT_EQ(Current(), 1);
  EXPECT_EQ(db[currentSystemType].GetText(), "LTR");
}

TEST_F(Systems, NewForgetsEverySystem) {
  ListSystems({4, 1});
  Fill({{systemList_systemType, "Conventional"}}, 1);
  AddRows(groupData, 3);
  db.SetAllDefaults();
  SetUsualBlock();
  EXPECT_EQ(Packed(11), "81 01 80");
}

TEST_F(Systems, GroupsAreNumberedFromOneWithNoughtLast) {
  AddRows(groupData, 10);
  EXPECT_EQ(db[groupData_groupNumber].GetValue(8), 9);
  EXPECT_EQ(db[groupData_groupNumber].GetValue(9), 0);
  EXPECT_EQ(Type(groupData_groupNumber, "3"), Taken);
  Fill({{groupData_scanList, "No"}}, 1);
  Fill({{groupData_scanList, "No"}}, 8);
  EXPECT_EQ(Packed(11), "81 0A BF 40");
  Unpack({});
  EXPECT_EQ(Packed(11), "81 0A BF 40");
}

TEST_F(Systems, EachScanListTakesABitmapByteForEveryEightGroups) {
  AddRows(groupData, 8);
  Fill({{groupData_scanList, "No"}}, 7);
  EXPECT_EQ(Packed(11), "81 08 FE");
  AddRows(groupData, 9);
  EXPECT_EQ(Packed(11), "81 09 FE 80");
  Unpack({});
  EXPECT_EQ(db[groupData_scanList].GetText(7), "No");
  EXPECT_EQ(db[groupData_scanList].GetText(8), "Yes");
}

TEST_F(Systems, TheRadioHoldsTwentyFourGroups) {
  const std::string tooMany = "ERROR! The maximum number of groups which may be defined is 24.";
  ListSystems({1, 2, 3, 4});
  GiveGroups({10, 10, 3, 1});
  EXPECT_EQ(Validate("Group Data"), "");

  GiveGroups({10, 10});
  AddRows(groupData, 10);
  EXPECT_EQ(Type(groupData_groupNumber, "4", 3), tooMany);
  EXPECT_EQ(Validate("Group Data"), tooMany);
  EXPECT_EQ(Packed(11), "81 0A FF C0 82 0A FF C0 83 03 E0 84 01 80");
  EXPECT_EQ(db[groupData].GetRowCount(), 3);
}

TEST_F(Systems, BorderOffsetsSpreadOnlyFromANewValue) {
  AddRows(groupData, 2);
  Fill({{groupData_convChannel, "5"}}, 1);
  Fill({{rptrChannels_fccChannel3, "5"}, {rptrChannels_borderOffset3, "Yes"}}, 2);
  Fill({{borderOffset, "Disabled"}, {borderOffsetGP, "Disabled"}});
  EXPECT_EQ(db[groupData_borderOffsetGroup].GetText(0), "No");
  EXPECT_EQ(db[groupData_borderOffsetGroup].GetText(1), "Yes");

  Fill({{groupData_borderOffsetGroup, "No"}}, 1);
  EXPECT_EQ(db[rptrChannels_borderOffset3].GetText(2), "No");

  // Either page's switch sets every repeater and every group of the system.
  for (const ChoiceId system : {borderOffsetGP, borderOffset}) {
    Press(system);
    const std::string set = db[system].IsOn() ? "Yes" : "No";
    EXPECT_EQ(db[borderOffset].IsOn(), db[borderOffsetGP].IsOn());
    for (const int row : db[rptrChannels].Rows()) {
      for (const RepeaterFields& repeater : RepeaterColumns) EXPECT_EQ(db[repeater.borderOffset].GetText(row), set);
    }
    for (const int row : {0, 1}) EXPECT_EQ(db[groupData_borderOffsetGroup].GetText(row), set);
  }
  EXPECT_FALSE(db[borderOffset].IsOn());
}

TEST_F(Systems, AnLtrSystemIsValidatedStepByStep) {
  EXPECT_EQ(ValidateForFinal(), "ERROR! System 1 :\n\nNo repeaters defined.");
  Fill({{rptrChannels_fccChannel1, "600"}, {homeChannel, "5"}});
  EXPECT_EQ(ValidateForFinal(),
            "ERROR! System 1 :\n\nHome channel repeater does not have a programmed channel number.");
  Fill({{rptrChannels_fccChannel1, "2"}}, 1);
  EXPECT_EQ(ValidateForFinal(), "ERROR! System 1 : Group 1\n\nInvalid Decode Id.");
  EXPECT_EQ(Type(groupData_decodeID, "251"), "ERROR! Decode Id has to be between 1 - 250 for LTR systems.");
  Fill({{groupData_decodeID, "250"}});
  EXPECT_EQ(ValidateForFinal(), "ERROR! System 1 : Group 1\n\nInvalid Encode Id.");
  Fill({{groupData_encodeID, "1"}});
  EXPECT_EQ(ValidateForFinal(), "");
  // Channel 1 transmits on the band's lowest frequency.
  Fill({{channelBlocks_txFreq, "800"}, {rptrChannels_fccChannel2, "1"}});
  EXPECT_EQ(ValidateForFinal(), "");

  const std::string noFrequency = "ERROR! System 1 :\n\nInvalid Repeater Channel Number.";
  Fill({{channelBlocks_chanStop, "599"}});
  EXPECT_EQ(ValidateForFinal(), noFrequency);
  AddRows(channelBlocks, 2);
  EXPECT_EQ(ValidateForFinal(), noFrequency);
}

TEST_F(Systems, SystemsAreValidatedInTheOrderOfTheirMaking) {
  ListSystems({5, 2});
  db[systemList].InsertRow(0);
  Fill({{systemList_systemType, "Conventional"}});
  EXPECT_EQ(ValidateForFinal(), "ERROR! System 5 : Group 1\n\nInvalid Conventional Channel Number.");
  Fill({{groupData_convChannel, "12"}});
  EXPECT_EQ(ValidateForFinal(), "ERROR! System 2 :\n\nNo repeaters defined.");
}

TEST_F(Systems, ARadioWithoutSystemsCanBeReadAndGivenOne) {
  Items items = Image();
  items[6].replace(3, 2, "00");
  ASSERT_TRUE(Read(items));
  EXPECT_EQ(ValidateForFinal(),
            "ERROR! There are no systems defined.  Define at least 1 system in the Systems Definitions Page.");
  Press(nextSystem);
  EXPECT_EQ(Packed(7), "00");
  AddRows(systemList, 1);
  EXPECT_EQ(Packed(11), "81 01 80");
}

}  // namespace
}  // namespace kpt::k7185
