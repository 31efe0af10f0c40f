// The frame with a real product in it.
#include <gmock/gmock.h>

#include "pages/k7150/product.h"
#include "support/program/program_driver.h"

namespace kpt::test {
namespace {

TEST(K7150Program, StartsInTheStoredColoursAndHasHelpForItsUtilities) {
  ProgramDriver program(k7150::MakeProduct());
  program.host.directory.Write("KPT.INI", "BGRNDPALETTE = \"white\"");
  program.host.directory.Write("program.txt", platform::ReadFile(K7150_HELP).bytes);
  program.LogIn();
  EXPECT_EQ(program.GetServices().windows.Background(), kit::Colour::White);
  for (const auto& [entry, title] : {std::pair{"Colours", "Screen Colour Manager"}, {"Defaults", "Defaults"}}) {
    program.Choose("Utility", entry);
    EXPECT_EQ(program.Title(), title);
    program.Press(kit::keys::F(1));
    EXPECT_EQ(program.Title(), title);
    EXPECT_EQ(program.TopWindow().Style().look, kit::Look::Help);
    program.Press({kit::keys::Escape, kit::keys::Escape});
  }
}

}  // namespace
}  // namespace kpt::test
