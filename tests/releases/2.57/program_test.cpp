// Release 2.57 as a whole, beside release 2.73.
#include <gmock/gmock.h>

#include "database/ri_file.h"
#include "pages/k7150/product.h"
#include "releases/2.57/fields.h"
#include "releases/2.57/product.h"
#include "releases/later_releases.h"
#include "support/program/program_driver.h"

namespace kpt::r257 {
namespace {

using test::ProgramDriver;
using test::Validation;

// RADIOS has to be a string literal, as it is joined to "/" at compile time.
sim::Contents DemoRadio(const std::string& program) { return sim::LoadContents(RADIOS "/" + program + ".txt"); }

// What the pages show of a field; of a table, how many rows it has.
std::vector<std::string> Shown(const FI_BASE& field) {
  if (field.GetKind() == FieldKind::Table) return {std::to_string(field.GetNumberDisplayed())};
  std::vector<std::string> texts;
  for (const int element : Indexes(field.GetElementCount())) {
    // Hidden elements are left out without a gap, so two releases that show a different number of
    // elements give lists of different length.
    if (field.IsShown(element)) texts.push_back(field.GetText(element));
  }
  return texts;
}

// Runs each release with its own demonstration radio, reads both databases and programs them back
// with validation on. Nothing is edited in between, so the radio must end as it began.
TEST(Program257, TheDemoRadiosAreValidAndAreProgrammedAsTheyWereRead) {
  for (const auto& [name, product] : {std::pair{"kpt7150c-257", MakeProduct()}, {"kpt7150c", k7150::MakeProduct()}}) {
    ProgramDriver program(product);
    program.radio = sim::Radio(DemoRadio(name));
    program.LogIn();
    for (const int database : {1, 2}) {
      SCOPED_TRACE(testing::Message() << name << ", database " << database);
      // The choice is kept in two fields, and both are set before the read so that they agree.
      program.Fields()[databaseToProgram].SetValue(database);
      program.Fields()[databaseToProgramField].SetValue(database);
      ASSERT_TRUE(program.ReadRadio()) << program.Screen();
      // The own number differs between the databases, 215 and 35, which shows that the one asked
      // for was read.
      EXPECT_EQ(program.Fields()[ownIndNum].GetValue(), database == 1 ? 215 : 35);
      ASSERT_TRUE(program.ProgramRadio(Validation::Run)) << program.Screen();
      EXPECT_EQ(program.radio.Writes().back().database, database);
      // Compared with a newly loaded copy of the whole radio. In the second pass this also covers
      // what the first one wrote.
      EXPECT_EQ(sim::FormatContents(program.radio.GetContents()), sim::FormatContents(DemoRadio(name)));
    }
  }
}

TEST(Program257, ItsFileLoadsInTheLaterReleaseWithTheSameValues) {
  ProgramDriver earlier(MakeProduct());
  earlier.radio = sim::Radio(DemoRadio("kpt7150c-257"));
  earlier.LogIn();
  ASSERT_TRUE(earlier.ReadRadio());
  // Set by hand after the read, so that the file holds these choices whatever the radio had.
  earlier.Fields()[handsFreeInterface].SetValueByStr("Enabled");
  earlier.Fields()[radioIsADesp].SetValueByStr("Enabled");
  earlier.Fields()[radioMessageLanguage].SetValueByStr("French");
  ASSERT_TRUE(earlier.SaveAs("one.dat"));

  ProgramDriver later(k7150::MakeProduct());
  // Each program has a directory of its own, so the file is copied across before it can be loaded.
  later.host.directory.Write("one.dat", earlier.host.directory.Read("one.dat"));
  later.LogIn();
  ASSERT_TRUE(later.Load("one.dat")) << later.Screen();

  // No file holds what the radio itself keeps.
  const FieldId notCompared[] = {configuration, manfCode, modelCode, esn, chassisSrlNum, handsFreeInterface};
  for (const auto& field : earlier.Fields().GetItems()) {
    if (std::ranges::count(notCompared, field->GetId()) > 0) continue;
    EXPECT_EQ(Shown(later.Fields()[field->GetId()]), Shown(*field)) << field->GetId().identifier;
  }
  // The later release spells this identifier with a small f, so the loop cannot pair the two and
  // the value is checked here.
  EXPECT_TRUE(later.Fields()[handsfreeInterface].IsOn());

  ASSERT_TRUE(earlier.Load("one.dat"));
  ASSERT_TRUE(earlier.SaveAs("two.dat"));
  // Loading a file and saving it again must change no byte.
  EXPECT_EQ(earlier.host.directory.Read("two.dat"), earlier.host.directory.Read("one.dat"));

  ASSERT_TRUE(later.SaveAs("new.dat"));
  earlier.host.directory.Write("new.dat", later.host.directory.Read("new.dat"));
  // Files go one way: the earlier release refuses one that the later release saved.
  EXPECT_FALSE(earlier.Load("new.dat"));
  EXPECT_THAT(earlier.Message(), testing::StartsWith("ERROR! File does Not match this product"));
}

// Like the test above, but with values set by rounds instead of those in the radio, so that a
// field whose bits are read from the wrong place shows up.
TEST(Program257, SavesEveryValueThatItSharesWithTheLaterRelease) {
  ProgramDriver earlier(MakeProduct());
  earlier.radio = sim::Radio(DemoRadio("kpt7150c-257"));
  earlier.LogIn();
  // One later release, reached as index 0. Its database is used again in all four rounds, so
  // decoding has to replace what the round before left.
  test::LaterReleases later({k7150::MakeProduct()});
  for (const auto& [database, round] : {std::pair{1, 0}, {1, 1}, {2, 0}, {2, 1}}) {
    SCOPED_TRACE(testing::Message() << "database " << database << ", round " << round);
    earlier.Fields()[databaseToProgram].SetValue(database);
    earlier.Fields()[databaseToProgramField].SetValue(database);
    ASSERT_TRUE(earlier.ReadRadio());
    // The numbers of the fleet are held against each other and against the numbering model.
    later.SetValues(earlier.Fields(),
                    {"diallingScheme", "annNumModel", "ftNumPref", "ftIndNum", "ftGpNum", "highIndNumInFt",
                     "highGpNumInFt", "ownIndNum", "primeDespNum", "primeEmergAdrNumber", "numRngForIndCallsLowVal",
                     "numRngForIndCallsHighVal", "numRngForGpCallsLowVal", "numRngForGpCallsHighVal"},
                    round);
    // The texts are set here because SetValues deals with choices and numbers.
    for (const auto& [field, text] : {std::pair{networkName, "ABC"},
                                      {pwrUpMsg, "HELLO"},
                                      {despButtonCallStr, "123*"},
                                      {fcnButtonCallStr, "9#9"},
                                      {ecrCallStr, "77"},
                                      {sYNC, "1A2B"},
                                      {sYND, "FFFF"},
                                      {xOn, "1"},
                                      {xOff, "FE"}}) {
      earlier.Fields()[field].SetValue(text);
    }
    // A name for each database and round keeps the four files apart.
    const std::string file = "db" + std::to_string(database) + std::to_string(round) + ".dat";
    ASSERT_TRUE(earlier.SaveAs(file));
    const std::string saved = earlier.host.directory.Read(file);

    // What the release itself shows of its file: some rules go by what is saved, as the active time of an alert that is
    // off, which the file holds as 0.
    ASSERT_TRUE(earlier.Load(file));
    // Makes sure that the texts reached the file; equal losses on both sides would otherwise pass.
    EXPECT_EQ(earlier.Fields()[pwrUpMsg].GetValue(), "HELLO");
    // Decodes straight into the later database, without the program and its messages around it.
    ASSERT_EQ(RI_FILE(later[0].database, later.GetProducts()[0].link.bufferSize).Decode(saved),
              Database::Outcome::Taken);
    const FieldId notCompared[] = {configuration, manfCode, modelCode, esn, chassisSrlNum, handsFreeInterface};
    const auto theirs = test::ValuesOf(later[0].db);
    for (const auto& [identifier, texts] : test::ValuesOf(earlier.Fields())) {
      // Fields that the later release lacks are passed over, as are those whose values no file
      // holds or whose identifier is spelled differently.
      if (!theirs.contains(identifier) || std::ranges::count(notCompared, FieldId{identifier}) > 0) continue;
      EXPECT_EQ(theirs.at(identifier), texts) << identifier;
    }
  }
}

// Gives one item of the radio 2048 bytes. The read as a whole must then fail with the link's
// message, not go on with a shortened item.
TEST(Program257, AReplyThatFillsTheBufferIsRefused) {
  sim::Contents contents = DemoRadio("kpt7150c-257");
  contents.databases.front()[133] = sim::Bytes(2048, 0x0F);
  ProgramDriver program(MakeProduct());
  program.radio = sim::Radio(contents);
  program.LogIn();
  EXPECT_FALSE(program.ReadRadio());
  EXPECT_THAT(program.Message(), testing::HasSubstr("C08. Record too long for the destination buffer."));
}

}  // namespace
}  // namespace kpt::r257
