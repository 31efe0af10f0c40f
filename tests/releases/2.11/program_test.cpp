// Release 2.11 as a whole: its windows, its demonstration radio and its files.
#include <gmock/gmock.h>

#include <set>

#include "database/ri_file.h"
#include "pages/k7150/product.h"
#include "releases/2.11/fields.h"
#include "releases/2.11/product.h"
#include "releases/2.57/product.h"
#include "releases/later_releases.h"
#include "support/database_bench.h"
#include "support/program/program_driver.h"

namespace kpt::r211 {
namespace {

namespace keys = kit::keys;
using test::Validation;

// Joins the test framework's fixture with a driver that runs the whole program, so a test can call
// the driver's methods directly. A new object is made for each test, and what one test does to the
// radio or the heap figure does not reach the next.
class Program : public testing::Test, public test::ProgramDriver {
 protected:
  Program() : ProgramDriver(MakeProduct()) {
    radio = sim::Radio(sim::LoadContents(DEMO_RADIO));
    LogIn(6);
  }
};

// Reads a radio with this fleet, looks at the ANN numbers derived from it and programs it back
// with validation on. The idents count from the fleet's first: individual 270 is 2 + (270 - 200) =
// 72, the 00 48 of item 2, and the highest, 299, is 101, the 00 65 of item 8. Group 90 is ident
// 402 (01 92) and group 99 is 411 (01 9B).
TEST_F(Program, PassesAnMpt1343RadioWhoseAddressesMeanSomethingElseUnderAnn) {
  // Prefix 200, individual 270 of 200 to 299 from ident 2, and group 90 of 90 to 99 from ident 402.
  const DatabaseBench::Items fleet = {
      {1, "00"},      {4, "00 02"},   {6, "00"},      {8, "00 65"},   {2, "00 48"},
      {5, "01 92"},   {7, "01"},      {9, "01 9B"},   {13, "00 00"},  {15, "00 00 00"},
      {102, "00 00"}, {107, "00 00"}, {103, "00 00"}, {108, "00 00"}, {3, "00 01 92" + Repeat("00", 9)},
  };
  sim::Contents contents = radio.GetContents();
  // Replaces these items in the first database and leaves the others as the demonstration radio
  // has them.
  for (const auto& [item, bytes] : fleet) contents.databases.front()[item] = FromHex(bytes);
  radio = sim::Radio(contents);

  ASSERT_TRUE(ReadRadio());
  // Typed under Norv ANN, 70090 is refused here as a number of a group. Under MPT1343 the same
  // value in the same field must not stop the validation below.
  EXPECT_EQ(Fields()[ANNownIndNum].GetValue(), "70090");
  EXPECT_EQ(Fields()[ANNownGpNumOne].GetValue(), "70520");
  ASSERT_TRUE(ProgramRadio(Validation::Run)) << Screen();
  // The whole radio is compared, not just the items set above, so a derived ANN number that leaked
  // into what is written would show.
  EXPECT_EQ(sim::FormatContents(radio.GetContents()), sim::FormatContents(contents));
}

// Encodes each database of the radio as a file in memory, decodes it into a new database of each
// later release and compares the fields that both have.
TEST_F(Program, SavesFilesThatTheLaterReleasesLoadWithTheSameValues) {
  // What a file does not hold, and what the later releases spell otherwise or keep in another kind of field.
  const std::set<std::string_view> incomparable = {"configuration", "manfCode",  "modelCode",   "esn",
                                                   "chassisSrlNum", "radioType", "ntIdentCode", "databaseToProgram"};
  for (const int database : {1, 2}) {
    // Must come before the read, which goes by this field to choose the database.
    Fields()[databaseToProgram].SetValue(database);
    ASSERT_TRUE(ReadRadio());
    const std::string saved = RI_FILE(GetDatabase(), GetProduct().link.bufferSize).Encode().value();

    for (const Product& release : {r257::MakeProduct(), k7150::MakeProduct()}) {
      SCOPED_TRACE(release.versionLine);
      DatabaseBench later(release.database);
      // The file is decoded with the later release's own buffer size, as that release would do it.
      ASSERT_EQ(RI_FILE(later.database, release.link.bufferSize).Decode(saved), Database::Outcome::Taken);
      EXPECT_EQ(later.TakeMessages(), "");
      // The radio type is left out of the comparison of texts below, so its value is checked here.
      // The same holds for ntIdentCode, which the later releases keep as ntIdentCode_netopid.
      EXPECT_EQ(later.db[radioType].GetValue(), Fields()[radioType].GetValue());
      EXPECT_EQ(later.db[ntIdentCode_netopid].GetValue(), Fields()[ntIdentCode].GetValue());
      const auto theirs = test::ValuesOf(later.db);
      for (const auto& [identifier, texts] : test::ValuesOf(Fields())) {
        // A field that the later release lacks is passed over, so a field dropped or renamed there
        // does not fail the test.
        if (!theirs.contains(identifier) || incomparable.contains(identifier)) continue;
        EXPECT_EQ(theirs.at(identifier), texts) << identifier;
      }
    }
  }
}

// Goes further than the values of the demonstration radio: choices and numbers are given values
// that all three releases know, then the file is compared as each release shows it.
TEST_F(Program, SavesEveryValueThatItSharesWithTheLaterReleases) {
  test::LaterReleases later({r257::MakeProduct(), k7150::MakeProduct()});
  // Two rounds for each database, since a field with two shared values takes one in each round.
  for (const auto& [database, round] : {std::pair{1, 0}, {1, 1}, {2, 0}, {2, 1}}) {
    SCOPED_TRACE(testing::Message() << "database " << database << ", round " << round);
    Fields()[databaseToProgram].SetValue(database);
    // Reading again brings back the radio's own values, including those of the fields kept out of
    // SetValues, so a round does not start from the last one's.
    ASSERT_TRUE(ReadRadio());
    // The numbers of the fleet are held against each other and against the numbering model, and the later releases
    // read radio type 41 as another band.
    later.SetValues(Fields(),
                    {"radioType", "diallingScheme", "annNumModel", "ftNumPref", "ftIndNum", "ftGpNum", "highIndNumInFt",
                     "highGpNumInFt", "ownIndNum", "primeDespNum", "primeEmergAdrNumber", "numRngForIndCallsLowVal",
                     "numRngForIndCallsHighVal", "numRngForGpCallsLowVal", "numRngForGpCallsHighVal"},
                    round);
    // The one band that reads as 12.5 kHz steps in every release.
    if (round == 1) Fields()[radioType].SetValue(40);
    // SetValues gives values to choices and numbers but not to texts, so the texts are set here.
    for (const auto& [field, text] : {std::pair{networkName, "ABC"},
                                      {pwrUpMsg, "HELLO"},
                                      {despButtonCallStr, "123*"},
                                      {fcnButtonCallStr, "9#9"},
                                      {ecrCallStr, "77"},
                                      {sYNC, "1A2B"},
                                      {sYND, "FFFF"},
                                      {xOn, "1"},
                                      {xOff, "FE"}}) {
      Fields()[field].SetValue(text);
    }
    const std::string saved = RI_FILE(GetDatabase(), GetProduct().link.bufferSize).Encode().value();

    // What the release itself shows of its file: some rules go by what is saved, as the active time of an alert that is
    // off, which the file holds as 0.
    DatabaseBench again(GetProduct().database);
    ASSERT_EQ(RI_FILE(again.database, GetProduct().link.bufferSize).Decode(saved), Database::Outcome::Taken);
    // Shows that the file really carried the texts. Without it, two databases that both lost the
    // text would still agree.
    EXPECT_EQ(again.db[pwrUpMsg].GetValue(), "HELLO");
    // Both sides are now new databases loaded from the file, so databaseToProgram can be compared
    // here, unlike in the test above.
    const std::set<std::string_view> incomparable = {"configuration", "manfCode",  "modelCode",  "esn",
                                                     "chassisSrlNum", "radioType", "ntIdentCode"};
    for (const std::size_t release : {0, 1}) {
      SCOPED_TRACE(later.GetProducts()[release].versionLine);
      // The same two databases serve all four rounds, so a value that decoding failed to replace
      // would show as one of the round before.
      DatabaseBench& bench = later[release];
      ASSERT_EQ(RI_FILE(bench.database, later.GetProducts()[release].link.bufferSize).Decode(saved),
                Database::Outcome::Taken);
      EXPECT_EQ(bench.db[radioType].GetValue(), again.db[radioType].GetValue());
      EXPECT_EQ(bench.db[ntIdentCode_netopid].GetValue(), again.db[ntIdentCode].GetValue());
      const auto theirs = test::ValuesOf(bench.db);
      for (const auto& [identifier, texts] : test::ValuesOf(again.db)) {
        if (!theirs.contains(identifier) || incomparable.contains(identifier)) continue;
        EXPECT_EQ(theirs.at(identifier), texts) << identifier;
      }
    }
  }
}

// Rows count from 0, so row 3 is the group labelled 4. The pattern lets no line break in between,
// which ties label, ident and ANN number to one line of the screen.
TEST_F(Program, ShowsEachGroupOnTheLineOfItsLabel) {
  Fields()[ownGpAdr_ident].SetValue(4321, 3);
  Fields()[ANNownGpNumFour].SetValue("70093");
  OpenPage("Unit - Identity");
  EXPECT_THAT(Screen(), testing::ContainsRegex("Own Group Address 4[^\n]*4321[^\n]*70093"));
}

TEST_F(Program, HasWiderComboBoxesAndItsOwnHeapWarning) {
  OpenPage("Unit - Dialling Facilities");
  EXPECT_EQ(TopWindow().Focused()->Area().width, 13 + 7);
  ClosePage();
  // Set before the page is opened, because opening the page is what brings the warning.
  host.freeHeap = 3999;
  OpenPage("Unit - Economiser");
  EXPECT_EQ(Message(), "Error! Heap Overflow :Creating more object on this form may cause failure.");
}

TEST_F(Program, KeepsTheRowsOfATableThatItHasNoRoomToShow) {
  ASSERT_TRUE(ReadRadio());
  const int presets = Fields()[presetNum].GetRowCount();
  // With no presets in the radio, the last check would hold even if the rows were lost.
  ASSERT_GT(presets, 0);
  // Lowered after the read, so the rows are in the database and just their display runs short. The
  // two messages must then come in this order, and the row count must not change.
  host.freeHeap = 3999;
  OpenPage("Unit - Preset Calls");
  EXPECT_EQ(TakeMessage(), "Error! Heap Overflow :Creating more object on this form may cause failure.");
  EXPECT_EQ(TakeMessage(), "HeapAllocationError - not all rows could be made");
  EXPECT_EQ(Fields()[presetNum].GetRowCount(), presets);
}

TEST_F(Program, EachKindOfFieldRefusesTheTableCommandsInItsOwnWay) {
  // What differs between the kinds: whether the refused deletion comes with a Cancel button, and
  // whether a refused insertion still marks the data as changed.
  struct Case {
    FieldId field;
    bool hasCancel;
    bool rowRefusalCounts;
  };
  OpenPage("Specifications");
  // The first element names its type, which gives the braced list its element type; the others
  // follow from it.
  for (const auto& [field, hasCancel, rowRefusalCounts] : {Case{optBrdType, false, true},
                                                           {networkName, false, true},
                                                           {networkOneEnabled, true, false},
                                                           {databaseToProgram, false, false}}) {
    SCOPED_TRACE(field.identifier);
    GoTo(field);
    Press(Ctrl(keys::F(3)));
    EXPECT_EQ(HasButton("Cancel"), hasCancel);
    // Taking the message clears the way for the one about inserting a row.
    EXPECT_EQ(TakeMessage(), "ERROR! Cannot delete this object");

    // Cleared after the deletion, so that the flag read below tells of the insertion alone.
    GetServices().program.dataChanged = false;
    Press(keys::F(2));
    EXPECT_EQ(TakeMessage(), "ERROR! Cannot insert row");
    EXPECT_EQ(GetServices().program.dataChanged, rowRefusalCounts);
  }
}

}  // namespace
}  // namespace kpt::r211
