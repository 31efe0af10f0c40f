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

}  // namespace
}  // namespace kpt::test
