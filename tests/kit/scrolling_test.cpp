/*
 * Scrolls containers and text views by key, scroll bar and wheel, and checks what comes into view.
 * The tests put numbered fields one to a line, so that a field's name tells its row. They read the
 * result from the focus, the scroll offset or the painted screen.
 */
#include "kit/text_view.h"
#include "kit_test.h"

namespace kpt::kit {
namespace {

using testing::ElementsAre;

class ScrollingTest : public KitTest {
 protected:
  void AddRows(Container& to, int count) {
    for (int row = 0; row < count; ++row) AddField(to, "r" + std::to_string(row), 0, row);
  }
  bool FocusShows() {
    windows.RunPending();
    // The blank after the name keeps "r1" from matching "r12" on the screen.
    return display.Find(Focus() + " ") == windows.Top()->Focused()->ScreenArea().Origin();
  }
};

TEST_F(ScrollingTest, TheFocusAlwaysShowsInATableThatIsTallerThanItsPage) {
  Window& page = Open({}, {.fullScreen = true});
  AddField(page, "first", 0, 0);
  AddRows(page.Emplace<Container>(Rect{70, 10, 20, 30}), 127);
  AddField(page, "last", 0, 50);
  for (const Key key : {keys::Tab, keys::Up}) {
    // There are 129 fields, so 130 presses are enough to pass through all of them.
    for (int step = 0; step < 130; ++step) {
      display.Press(key);
      ASSERT_TRUE(FocusShows()) << Focus();
    }
  }
  Press({keys::Up, keys::Up});
  display.Resize({30, 8});
  EXPECT_TRUE(FocusShows());
}

TEST_F(ScrollingTest, ThePageKeysTakeTheFocusAlong) {
  AddRows(Open({0, 0, 12, 7}), 12);
  // Five lines show, so Down and PageDown lead to row 1 + 5 = 6.
  Press({keys::Down, keys::PageDown});
  EXPECT_EQ(Focus(), "r6");
  EXPECT_THAT(Picture({0, 1, 12, 5}), ElementsAre("║r5        ▲",  //
                                                  "║r6        ░",  //
                                                  "║r7        █",  //
                                                  "║r8        ░",  //
                                                  "║r9        ▼"));
  Press({keys::PageDown, keys::PageDown});
  EXPECT_EQ(Focus(), "r11");
  Press({keys::PageUp, keys::PageUp, keys::PageUp});
  EXPECT_EQ(Focus(), "r0");
}

TEST_F(ScrollingTest, TheMouseWorksTheBarAndTheWheelAndHitsWhatItSees) {
  Window& window = Open({0, 0, 12, 12});
  AddRows(window, 80);
  Click({11, 10});
  EXPECT_EQ(window.ScrollOffset().y, 1);
  Click({11, 8});
  EXPECT_EQ(window.ScrollOffset().y, 11);
  // Ten of the 80 rows show, so a drag past the bar's end stops at 70. One notch of the wheel then
  // goes back three rows, which puts r67 on the top line.
  Drag({11, 3}, {11, 20});
  EXPECT_EQ(window.ScrollOffset().y, 70);
  display.Input(MouseEvent(Mouse::Action::WheelUp, {2, 2}));
  Click({2, 1});
  EXPECT_EQ(Focus(), "r67");
}

TEST_F(ScrollingTest, ATextWrapsAroundItsBarAndScrollsByKey) {
  auto& view = Open({0, 0, 10, 5}).Emplace<TextView>(Rect{}, "one two three four five six");
  view.SetSelectable(true);
  view.Focus();
  EXPECT_THAT(Picture({1, 1, 8, 3}), ElementsAre("one    ▲", "two    █", "three  ▼"));
  // The six words take six lines, of which three show: End reaches four to six, and Up goes back
  // one line.
  Press({keys::End, keys::Up});
  EXPECT_THAT(Picture({1, 1, 8, 3}), ElementsAre("three  ▲", "four   █", "five   ▼"));
  view.SetText("all fits");
  EXPECT_THAT(Picture({1, 1, 8, 2}), ElementsAre("all fits", "        "));
}

}  // namespace
}  // namespace kpt::kit
