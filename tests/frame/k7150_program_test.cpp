// The frame with a real product in it.
#include <gmock/gmock.h>

#include "pages/k7150/product.h"
#include "support/program/program_driver.h"

namespace kpt::test {
namespace {

TEST(K7150Program, ThePasswordDecidesWhichPagesOpen) {
  struct Case {
    const char* password;
    int level;
  };
  for (const auto& [password, level] : {Case{"", 0}, {"plum", 2}, {"R7T4", 4}, {"FitterCrew", 6}, {"VOLTA", 7}}) {
    SCOPED_TRACE(password);
    ProgramDriver program(k7150::MakeProduct());
    program.Start();
    program.Type(password);
    program.Press(kit::keys::Enter);
    EXPECT_EQ(program.GetServices().program.accessLevel, level);
    for (const auto& [page, needed] :
         {std::pair{"Specifications", 0}, {"Unit - Economiser", 2}, {"Network - Identity", 4}}) {
      const bool opened = program.OpenPage(page);
      EXPECT_EQ(opened, level >= needed) << page;
      if (opened) program.ClosePage();
    }
  }
}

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
