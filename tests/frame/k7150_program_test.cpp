// The frame with a real product in it.
#include <gmock/gmock.h>

#include "pages/k7150/product.h"
#include "support/program/program_driver.h"

namespace kpt::test {
namespace {

TEST(K7150Program, StartsInTheStoredColoursAndHasHelpForItsUtilities) {
  ProgramDriver program(k7150::MakeProduct());
  // Written before logging in, because the stored colours are applied while the program starts.
  program.host.directory.Write("KPT.INI", "BGRNDPALETTE = \"white\"");
  // Installs the product's compiled help under the name by which the fake host looks for it.
  program.host.directory.Write("program.txt", platform::ReadFile(K7150_HELP).bytes);
  program.LogIn();
  EXPECT_EQ(program.GetServices().windows.Background(), kit::Colour::White);
  for (const auto& [entry, title] : {std::pair{"Colours", "Screen Colour Manager"}, {"Defaults", "Defaults"}}) {
    program.Choose("Utility", entry);
    EXPECT_EQ(program.Title(), title);
    program.Press(kit::keys::F(1));
    EXPECT_EQ(program.Title(), title);
    // The help topic has the same title as the window it explains, so only the look proves that
    // help is on top. The two Escapes then close help and the utility.
    EXPECT_EQ(program.TopWindow().Style().look, kit::Look::Help);
    program.Press({kit::keys::Escape, kit::keys::Escape});
  }
}

TEST(K7150Program, PrintsTheNamesOfTheDiallingSchemeAndOfTheHunt) {
  ProgramDriver program(k7150::MakeProduct());
  program.LogIn();
  const std::vector<std::string> identity = program.PrintPage("Unit - Identity");
  // Guards the indexing below: a shorter printout ends the test here instead of reading past the
  // vector.
  ASSERT_GT(identity.size(), 3U);
  // Compares fixed columns, blanks included, so a label that is cut short or shifted fails too.
  EXPECT_EQ(identity[1].substr(56, 8), " Norv   ");
  EXPECT_EQ(identity[3].substr(14, 60), " Number or  Prefix / Ident     Norv        Group Attributes ");
  const std::vector<std::string> hunt = program.PrintPage("Network - Hunt Parameters");
  ASSERT_FALSE(hunt.empty());
  EXPECT_EQ(hunt[0].substr(0, 27), "   Norv TS Channel Support ");
}

}  // namespace
}  // namespace kpt::test
