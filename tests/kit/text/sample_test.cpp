/*
 * Works the sample program in an 80 by 24 terminal through tmux, by typing, menu, mouse and hot
 * key, up to its exit.
 */
#include <gtest/gtest.h>

#include "support/tmux.h"

namespace kpt::kit {
namespace {

TEST(SampleOnTerminal, IsWorkedByKeyboardAndMouseAt80By24) {
  const test::Tmux terminal({KIT_SAMPLE});  // With no desktop, the text display starts unasked.
  ASSERT_TRUE(terminal.Shows("Base station"));
  terminal.Type("Van 7");
  ASSERT_TRUE(terminal.Shows("Van 7 "));

  terminal.Press({"M-p"});
  ASSERT_TRUE(terminal.Shows("Page 1 of"));
  terminal.Press({"Up"});
  ASSERT_TRUE(terminal.Shows("Page 22 of"));
  terminal.Press({"Enter"});
  ASSERT_TRUE(terminal.Shows("OK"));
  terminal.Press({"Escape"});
  ASSERT_TRUE(terminal.Lacks("OK"));

  terminal.Click(11, 19);
  ASSERT_TRUE(terminal.Shows("OK"));
  terminal.Press({"Enter"});
  ASSERT_TRUE(terminal.Lacks("OK"));

  terminal.Press({"M-f", "x"});
  EXPECT_EQ(terminal.ExitStatus(), 0);
  EXPECT_TRUE(terminal.IsRestored());
  EXPECT_TRUE(terminal.Screen().starts_with("Van 7\n\n"));
}

}  // namespace
}  // namespace kpt::kit
