/*
 * Runs the whole program against a fake host and a screen in memory, from the choice of display to
 * the exit. The fixture drives a small product with scripted keys and clicks. The last test
 * instead calls the top-level run function directly, because there the return value and the last
 * screen matter.
 */
#include "frame/frame_test.h"
#include "frame/run_program.h"
#include "frame/wn_main.h"

namespace kpt::test {
namespace {

using ApplicationTest = FrameTest;

TEST(ChooseDisplay, GoesByTheSecondCharacterOfTheFirstArgument) {
  // The first character is free and the case of the t does not matter. Anything may follow, so
  // "-text" counts as well.
  for (const char* text : {"-t", "/T", "xt", "-text"}) {
    EXPECT_EQ(ChooseDisplay(std::array{"kpt", text}), kit::DisplayChoice::Text) << text;
  }
  // "t" and the empty string have no second character, and "--text" has a hyphen there. The later
  // "-t" is not looked at.
  for (const char* other : {"t", "", "--text"}) {
    EXPECT_EQ(ChooseDisplay(std::array{"kpt", other, "-t"}), kit::DisplayChoice::Best) << other;
  }
  // The program's own path also has a t in second place, but it is not an argument and must not
  // count.
  EXPECT_EQ(ChooseDisplay(std::array{"/tmp/kpt"}), kit::DisplayChoice::Best);
}

TEST_F(ApplicationTest, WarnsOfLowMemoryAndGoesOn) {
  // One below the limit. The next test starts with exactly 150000 and gets no warning.
  host.freeHeap = 149999;
  Start();
  EXPECT_EQ(TakeMessage(), "This application may require 150000 of RAM, with only 149999 of RAM  available. ");
  EXPECT_TRUE(Shows("Enter Password"));
}

TEST_F(ApplicationTest, ReportsTheSmallestHeapBetweenEvents) {
  host.freeHeap = 150000;
  LogIn();
  EXPECT_EQ(Message(), "");
  // The smallest value sits in the middle, so the report cannot just take the first or the last.
  // The final value is above 2147483647 and would come out negative if it were held in a signed
  // 32-bit number.
  for (const std::uint32_t free : {90000U, 70000U, 4'000'000'000U}) {
    host.freeHeap = free;
    Press(keys::Tab);
  }
  EXPECT_EQ(HeapReport(), "Smallest Heap 70000\nHeap at start 150000\nHeap at end   4000000000\n");
}

TEST_F(ApplicationTest, AsksOnceBeforeItEnds) {
  LogIn();
  // The second exit key arrives while the question is already open. One Cancel leads back to the
  // main window, so no second question was stacked up.
  Press({kit::Alt(U'q'), kit::Ctrl(U'c')});
  EXPECT_EQ(Title(), "Exit ZEP");
  Push("Cancel");
  EXPECT_EQ(Title(), WN_MAIN::ProgramTitle);

  OpenPage("Squelch");
  Enter(small::squelch, "256");
  ASSERT_NE(Message(), "");
  // The exit key works even with an error message open above a page.
  Press({Shift(keys::F(3)), keys::Enter});
  EXPECT_FALSE(IsRunning());
}

TEST_F(ApplicationTest, GivingUpOnThePasswordEndsItUnasked) {
  Start();
  // None of these keys, nor the click on the menu, gets past the password window: the text typed
  // next is still taken as a password.
  Press({keys::Escape, kit::Alt(U'e'), keys::F(10)});
  Click("Edit");
  Type("guess");
  Press(keys::Enter);
  EXPECT_EQ(TakeMessage("Cancel"), "ERROR! The password is invalid - try again");
  EXPECT_FALSE(IsRunning());
}

TEST(RunApplication, EndsWithAMessageAndAFailureWhenMemoryRunsOut) {
  Product product = SmallProduct();
  product.pages.front().enabling = [](FI_LIST& /*db*/) { throw std::bad_alloc(); };
  FakeHost host;
  host.directory.Write("program.passwords", "");
  HeapWatch heap(host);
  kit::MemoryDisplay screen;
  std::string shown;
  // The input is queued in advance because the run does not return until the program has ended.
  // The screen is captured between opening the page, which throws, and the Enter that dismisses
  // the message.
  screen.Press({kit::Alt(U'e'), keys::Enter});
  screen.Then([&] { shown = screen.Text(); });
  screen.Press(keys::Enter);

  EXPECT_EQ(RunApplication(product, host, screen, screen.Clock(), heap), 1);
  EXPECT_THAT(shown, testing::HasSubstr("Heap Allocation problem : Closing"));
  EXPECT_FALSE(screen.HungUp());
}

}  // namespace
}  // namespace kpt::test
