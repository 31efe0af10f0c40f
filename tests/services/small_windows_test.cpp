/*
 * Checks the message box, the question, the system button, the progress bar and the status texts,
 * mostly on a screen in memory. A window beneath notes the program codes that reach it, which
 * shows what a question sends when answered. Message boxes are answered by the bench while Confirm
 * or Report is still running, so both return with the box gone.
 */
#include <gmock/gmock.h>

#include "platform/text.h"
#include "services/wn_progress_bar.h"
#include "services/wn_status_line.h"
#include "services/wn_system_button.h"
#include "services/wn_yes_no.h"
#include "support/desktop_bench.h"

namespace kpt {
namespace {

using namespace std::chrono_literals;
namespace keys = kit::keys;

// Notes the program's events that reach it.
class Listener final : public kit::Window {
 public:
  Listener() : Window({0, 0, 40, 10}, {.title = "Listener"}) {}

  kit::Reply Event(const kit::Event& event) override {
    // The event is noted and then passed on, so the window still behaves as usual.
    if (event.code.IsProgramCode()) heard.push_back(event.code);
    return Window::Event(event);
  }

  std::vector<int> heard;
};

class SmallWindows : public testing::Test, public test::DesktopBench {
 protected:
  Listener& listener = windows.Add(std::make_unique<Listener>());
};

TEST_F(SmallWindows, OnlyOkConfirms) {
  const std::pair<kit::Key, bool> cases[] = {
      {keys::Enter, true}, {{U'o'}, true}, {{U'c'}, false}, {keys::Escape, false}};
  for (const auto& [key, confirmed] : cases) {
    messageAnswer = key;
    // The %s shows that the text is displayed as it stands and not taken as a format.
    EXPECT_EQ(services.messages.Confirm("100%s sure?"), confirmed);
    EXPECT_EQ(TakeMessages(), "100%s sure?");
  }
  // Each of the four boxes beeps once.
  EXPECT_EQ(display.Beeps(), 4);

  // With an exit waiting, Confirm must return false without an answer and take its box away.
  display.Input({.code = kit::ev::Exit});
  EXPECT_FALSE(services.messages.Confirm("Ending"));
  EXPECT_EQ(windows.Top(), &listener);
}

TEST_F(SmallWindows, AMessageBoxShowsAllOfItsText) {
  for (const int words : {1, 20, 120}) {
    std::string text;
    for (int word = 0; word < words; ++word) text += Format("word%03d ", word);
    // The check is queued before Report because it has to run while the box is up; once Report
    // returns there is nothing left to see.
    display.Then([&] {
      for (int word = 0; word < words; ++word) EXPECT_TRUE(display.Shows(Format("word%03d", word))) << display.Text();
      EXPECT_TRUE(display.Shows("OK"));
    });
    services.messages.Report(text);
  }
}

TEST_F(SmallWindows, AQuestionGivesExactlyOneAnswer) {
  for (const kit::Key key : {keys::Enter, kit::Key{U'n'}, keys::Escape}) {
    windows.Add(std::make_unique<WN_YES_NO>(services, "Title", "Well?", EV_SAVE, EV_NEW));
    Press({key});
  }
  // Enter gives the first code, n the second, and Escape EV_NO_ANSWER. A box that sent two codes,
  // or none, would break the list.
  EXPECT_THAT(listener.heard, testing::ElementsAre(EV_SAVE, EV_NEW, EV_NO_ANSWER));
}

TEST_F(SmallWindows, ASecondClickOnASystemButtonWithinTenSecondsCloses) {
  listener.Attach<WN_SYSTEM_BUTTON>(services.systemMenuOpened).Add(std::make_unique<WN_CLOSE_ITEM>());
  ClickOn("≡");
  Press({keys::Escape});
  // Exactly ten seconds is too late to count as a second click, so the menu opens again. That
  // click starts a new interval, and the one nine seconds later closes the window.
  display.Clock().Advance(10s);
  ClickOn("≡");
  EXPECT_TRUE(Shows("Close"));
  display.Clock().Advance(9s);
  ClickOn("≡");
  EXPECT_EQ(windows.Top(), nullptr);
}

TEST_F(SmallWindows, TheProgressBarShowsTheLastFigure) {
  auto& bar = listener.Emplace<WN_PROGRESS_BAR>(Spot{0, 0, 20});
  const kit::Palette filled = windows.Palettes().Find(kit::Look::Normal, kit::Role::Progress);
  // Of 20 cells, 54 percent is 10.8 and fills 10, as parts of a cell are dropped. 250 is held to
  // the full 20, and the last 0 shows that the bar also shrinks.
  for (const auto& [percent, cells] : {std::pair{0, 0}, {100, 20}, {54, 10}, {250, 20}, {0, 0}}) {
    bar.SetPercent(percent);
    windows.Paint();
    int count = 0;
    // The bar lies on screen row 1, below the window's top edge. The whole width of 40 is scanned,
    // so cells filled beyond the bar would count too.
    for (int x = 0; x < 40; ++x) count += display.At({x, 1}).palette == filled ? 1 : 0;
    EXPECT_EQ(count, cells) << percent;
  }
}

TEST(StatusLine, NamesEachStateOfTheRadioWindowAndNothingElse) {
  // The last four codes have no text and must give an empty one, even 12016, which directly
  // follows a named state.
  const std::pair<int, std::string_view> cases[] = {
      {12018, "ERROR! Hit ESC to abort the Procedure !!!"},
      {12005, "Establishing Serial Link to Radio..."},
      {12007, "Reading Configuration..."},
      {12010, "Reading Database Size..."},
      {12011, "Selecting Database..."},
      {12012, "Reading Database list..."},
      {12013, "Reading Database Items..."},
      {12014, "Writing Database Items..."},
      {12002, "Closing Existing Port..."},
      {12015, "Mapping Items..."},
      {12008, "Programming Mode Entered..."},
      {12009, "Exiting Programming Mode..."},
      {10007, ""},
      {10044, ""},
      {12016, ""},
  };
  for (const auto& [state, text] : cases) EXPECT_EQ(WN_STATUS_LINE::GetStateText(kit::EventCode(state)), text) << state;
}

}  // namespace
}  // namespace kpt
