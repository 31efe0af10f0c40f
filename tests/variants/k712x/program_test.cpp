// The K712X program as a whole: its pages, its demonstration radio and its files.
#include <gmock/gmock.h>

#include "support/program/program_driver.h"
#include "variants/k712x/fields.h"
#include "variants/k712x/product.h"

namespace kpt::k712x {
namespace {

using test::Validation;

// Drives the complete program through its screens against a simulated radio. Each test starts
// logged in, with the demonstration radio connected but not yet read, so a test that needs its
// data calls ReadRadio first. Assigning to radio swaps the connected set while the program keeps
// its database.
class Program : public testing::Test, public test::ProgramDriver {
 protected:
  Program() : ProgramDriver(MakeProduct()) {
    radio = sim::Radio(sim::LoadContents(DEMO_RADIO));
    LogIn();
  }

  void Specify(FieldId field, std::string_view text) {
    OpenPage("Specifications");
    Enter(field, text);
    ClosePage();
  }

  // Tabs through each page and closes it with validation, so any complaint about the present data
  // shows up as a message. An ASSERT leaves this helper only and the calling test runs on.
  void VisitEveryPage() {
    for (const PageForm& page : GetProduct().pages) {
      ASSERT_TRUE(OpenPage(page.title)) << page.title;
      for (int tabs = 0; tabs < 40; ++tabs) Press(kit::keys::Tab);
      ClosePage(Validation::Run);
      ASSERT_EQ(Message(), "") << page.title;
    }
  }

  // Contents as text, so that two states of the radio can be compared and a difference can be read
  // in the failure output.
  std::string RadioText() { return sim::FormatContents(radio.GetContents()); }
};

TEST(Product, HasItsOwnFields) {
  const Product product = MakeProduct();
  EXPECT_EQ(product.database.schema.rows.size(), 213U);
}

TEST(Product, BuildsItsFieldsInItsOrderAndValidatesItsOwnPages) {
  const Product product = MakeProduct();
  const SchemaRows& rows = product.database.schema.rows;
  EXPECT_EQ(rows.begin()->field, FieldId{radioModel});
  EXPECT_EQ(std::prev(rows.end())->field, FieldId{barFrequency});
  const auto handsFreeRow = std::ranges::find(rows, FieldId{handsFree}, &SchemaRow::field);
  // Must stop the test here, as the next check steps past this row and reads the one after it.
  ASSERT_NE(handsFreeRow, rows.end());
  EXPECT_EQ(std::next(handsFreeRow)->field, FieldId{resetAfterError});
  EXPECT_THAT(
      product.finalValidation,
      testing::ElementsAre("Unit - Identity", "Unit - Acquisition Data", "Unit - Conventional Channels",
                           "Unit - Economiser", "Unit - UIM Setup", "Unit - Data Parameters", "Own Fleet Identity",
                           "Own Fleet Parameters", "Network - Identity", "Network - Parameters",
                           "Network - Hunt Parameters", "Network - Trunked Channel Blocks"));
}

TEST_F(Program, PrintsTheNameOfTheHuntOnItsSecondLine) {
  ASSERT_TRUE(ReadRadio());
  const std::vector<std::string> hunt = PrintPage("Network - Hunt Parameters");
  ASSERT_GT(hunt.size(), 1U);
  EXPECT_EQ(hunt[1].substr(0, 27), "   Norv TS Channel Support ");
}

TEST_F(Program, EachModelComesBackFromItsFileAndItsRadio) {
  ASSERT_TRUE(ReadRadio());
  for (const std::string model : {"K7125", "K7123", "K7120"}) {
    Specify(radioModel, model);
    // An empty radio of the chosen model, so that everything later found in it was put there by
    // the program.
    radio = sim::Radio({.product = model, .version = "0501"});
    ASSERT_TRUE(ProgramRadio(Validation::Run)) << Screen();
    const std::string programmed = RadioText();
    ASSERT_TRUE(ReadRadio()) << Screen();
    ASSERT_TRUE(SaveAs(model)) << Screen();

    // Clears the model before loading, so that the file itself has to bring it back. Programming
    // again must then yield the same contents as before the save.
    Specify(radioModel, "Not Set");
    ASSERT_TRUE(Load(model)) << Screen();
    EXPECT_EQ(Message(), "");
    VisitEveryPage();
    ASSERT_TRUE(ProgramRadio(Validation::Run)) << Screen();
    EXPECT_EQ(RadioText(), programmed) << model;
  }
}

TEST_F(Program, ProgramsAndReadsAnEarlyK7120) {
  ASSERT_TRUE(ReadRadio());
  Specify(radioModel, "K7120");
  // Its version comes as two bytes of BCD. The demonstration radio has one channel block.
  const struct {
    std::string version;
    std::size_t channelArea;
    std::size_t blockRecord;
    bool hasDiallingScheme;
    bool hasRegistrationSwitch;
  } cases[] = {
      {{1, 0x00}, 20, 9, false, false},
      {{1, 0x09}, 20, 9, true, false},
      {{1, 0x10}, 24, 10, false, false},
      {{1, 0x12}, 24, 10, false, true},
  };
  for (const auto& [version, channelArea, blockRecord, hasDiallingScheme, hasRegistrationSwitch] : cases) {
    // Shows the raw BCD byte in decimal, so version 1.10 appears as 16.
    SCOPED_TRACE(static_cast<int>(version[1]));
    radio = sim::Radio({.product = " 0", .version = version});
    ASSERT_TRUE(ProgramRadio()) << Screen();
    const sim::Items& items = radio.GetContents().databases.front();
    EXPECT_EQ(items.at(110).size(), channelArea);
    EXPECT_EQ(items.at(101).size(), blockRecord);
    EXPECT_EQ(items.contains(130), hasDiallingScheme);
    EXPECT_EQ(items.contains(161), hasRegistrationSwitch);
    const std::string programmed = RadioText();
    ASSERT_TRUE(ReadRadio()) << Screen();
    // Data that has gone through this firmware's layout once must come out unchanged the second
    // time.
    ASSERT_TRUE(ProgramRadio()) << Screen();
    EXPECT_EQ(RadioText(), programmed);
  }
}

TEST_F(Program, LeavesARadioOfAnotherModelAlone) {
  const std::string before = RadioText();
  Specify(radioModel, "K7120");
  EXPECT_FALSE(ProgramRadio());
  EXPECT_THAT(TakeMessage(), testing::StartsWith("ERROR! Radio Model field is set to K7120"));
  // The refusal has to come before anything is written.
  EXPECT_EQ(RadioText(), before);
}

TEST_F(Program, RefusesAReplyOfMoreThan2048Characters) {
  sim::Contents contents = radio.GetContents();
  // As hex digits, 1024 bytes already fill 2048 characters. Split into 32 records, each with 8
  // more digits and a carriage return, the reply grows to 2336 characters before the prompt.
  contents.databases.front().at(11).resize(1024);
  radio = sim::Radio(contents);
  EXPECT_FALSE(ReadRadio());
  EXPECT_THAT(Message(), testing::HasSubstr("C08. Record too long for the destination buffer."));
}

// Nothing has been read or typed, so the model is still Not Set and there is no layout to save by.
TEST_F(Program, DoesNotSaveWithoutAModel) {
  EXPECT_FALSE(SaveAs("NOMODEL"));
  EXPECT_THAT(Message(), testing::HasSubstr("failed to map & save"));
}

}  // namespace
}  // namespace kpt::k712x
