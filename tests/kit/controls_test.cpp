/*
 * Works text fields, buttons, combo boxes and lists with simulated keys and clicks. Each test puts
 * its controls into one shared window, gives one of them the focus and empties the log, so that
 * only what follows is counted. Input passes through the display and the window manager, and the
 * results are read from the controls, the painted cells and the log.
 */
#include "kit/button.h"
#include "kit/combo_box.h"
#include "kit/list_box.h"
#include "kit/system_button.h"
#include "kit_test.h"

namespace kpt::kit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ControlsTest : public KitTest {
 protected:
  template <class T>
  T& Focused(T& object) {
    object.Focus();
    log.clear();
    return object;
  }

  // Its frame takes one cell on each side, so a control at 0, 0 is painted from cell 1, 1.
  Window& window = windows.Add(std::make_unique<Noting<Window>>(log, "window", Rect{0, 0, 40, 24}));
};

TEST_F(ControlsTest, TypingReplacesTheSelectedTextAndTheEditingKeysKeepIt) {
  auto& field = Focused(window.Emplace<TextField>(0, 0, 4, 6));
  const struct {
    std::vector<Key> pressed;
    std::string text;
  } cases[] = {
      {{{U'x'}, {U'é'}}, "xé"},
      {{keys::Backspace}, ""},
      {{keys::End, keys::Backspace, {U'x'}}, "abx"},
      {{keys::Left, keys::Backspace, keys::Delete, keys::Right, {U'x'}}, "bxc"},
      {{keys::End, keys::Delete, {U'1'}, {U'2'}, {U'3'}, {U'4'}}, "abc123"},
      {{keys::Home, {U'x'}, keys::Enter, {U'y'}, Ctrl(U'z')}, "y"},
  };
  for (const auto& [pressed, text] : cases) {
    // SetText leaves all of the text selected. In the fourth case Left goes to the start,
    // Backspace finds nothing, Delete takes the a, Right passes the b and x makes "bxc".
    field.SetText("abc");
    for (const Key key : pressed) Press({key});
    EXPECT_EQ(field.Text(), text);
  }
}

TEST_F(ControlsTest, AFieldShowsItsWholeWidthAndScrollsForMore) {
  auto& field = Focused(window.Emplace<TextField>(0, 0, 4, 9));
  Type("1234");
  EXPECT_THAT(Picture({1, 1, 5, 1}), ElementsAre("1234 "));
  Type("56");
  EXPECT_THAT(Picture({1, 1, 5, 1}), ElementsAre("3456 "));
  // The view starts at the 3, so the 4 is in its second cell, and x goes in before it.
  ClickOn("4");
  EXPECT_EQ(display.Cursor(), (Point{2, 1}));
  Type("x");
  EXPECT_EQ(field.Text(), "123x456");
  EXPECT_TRUE(display.At({1, 1}).palette.emphasis.underline);
}

TEST_F(ControlsTest, NumbersAreFilteredAndPasswordsHidden) {
  auto& number = Focused(window.Emplace<NumberField>(0, 0, 9, 9, "7"));
  Type("x");
  EXPECT_EQ(number.Text(), "7");
  // The rejected x has left the 7 selected, so the minus replaces it; the e and the space are
  // dropped.
  Type("-1e2.5 ");
  EXPECT_EQ(number.Text(), "-12.5");

  auto& password = Focused(window.Emplace<PasswordField>(0, 1, 5, 9));
  Type("abc");
  EXPECT_EQ(password.Text(), "abc");
  EXPECT_EQ(password.PrintedText(), "***");
  EXPECT_THAT(Picture({1, 2, 5, 1}), ElementsAre("***  "));
}

TEST_F(ControlsTest, AButtonIsPressedByKeyHotKeyAndClick) {
  auto& button = window.Emplace<Button>(0, 1, 8, "&Go", EventCode{10001});
  auto& field = Focused(window.Emplace<TextField>(0, 0, 5, 5));
  Type("g");
  // Released off the button, so it does not count as a press.
  Drag({3, 2}, {20, 2});
  EXPECT_EQ(field.Text(), "g");
  EXPECT_THAT(TakeLog(), IsEmpty());

  field.Focus();
  // Alt+G must also bring the focus to the button, or the plain G would be typed into the field.
  Press({Alt(U'g'), {U'G'}, keys::Enter, keys::Space});
  ClickOn("Go");
  EXPECT_EQ(TakeLog(), Log(5, "window 10001"));

  button.SetSelectable(false);
  Press({Alt(U'g')});
  ClickOn("Go");
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(ControlsTest, AComboBoxChangesOnlyByAChoiceFromItsList) {
  window.Attach<SystemButton>();
  auto& combo = Focused(window.Emplace<Noting<ComboBox>>(log, "combo", 0, 0, 9, Log{"one", "two", "three"}));
  Press({keys::Enter, keys::Down});
  EXPECT_THAT(Picture({1, 1, 9, 6}),
              ElementsAre("one     ▼", "┌───────┐", "│ one   │", "│ two   │", "│ three │", "└───────┘"));
  Press({keys::Escape});
  EXPECT_EQ(windows.Top(), &window);
  EXPECT_EQ(combo.Text(), "one");
  // Space opens the list, the first t finds two, the second three.
  Press({keys::Space, {U't'}, {U't'}, keys::Enter});
  EXPECT_EQ(combo.Index(), 2);
  EXPECT_THAT(TakeLog(), ElementsAre("combo select", "combo select", "combo current"));

  Press({keys::Up});
  EXPECT_EQ(combo.Text(), "three");
  ClickOn("three");
  ClickOn("two");
  EXPECT_EQ(combo.Text(), "two");
  combo.SetText("!");
  EXPECT_EQ(combo.Index(), -1);
}

TEST_F(ControlsTest, AComboBoxAtTheFootOfTheScreenOpensUpwardAtItsEntry) {
  Log entries;
  for (char letter = 'a'; letter <= 'z'; ++letter) entries.emplace_back(1, letter);
  Focused(window.Emplace<ComboBox>(0, 21, 5, entries, 3)).SetText("m");
  Press({keys::Enter});
  EXPECT_THAT(Picture({1, 18, 5, 5}), ElementsAre("│ k ▲", "│ l █", "│ m ▼", "└───┘", "m   ▼"));
}

TEST_F(ControlsTest, AListSelectsByEnterOrClick) {
  auto& list = Focused(window.Emplace<ListBox>(Rect{0, 0, 8, 3}));
  list.SetHandler([&](EventCode code) {
    if (code == ev::Select) log.push_back(list.Current()->text);
    return Reply::Handled;
  });
  // The list is still empty and must not report a selection, as the handler reads the current
  // entry unasked.
  Press({keys::Down, keys::Enter});
  list.SetEntries({{"..", Glyph::Parent}, {"a&b", Glyph::Folder}, {"c"}, {"d"}});
  Press({keys::End, keys::Down, keys::Enter});
  EXPECT_THAT(Picture({1, 1, 8, 3}), ElementsAre("► a&b  ▲", "c      █", "d      ▼"));
  ClickOn("a&b");
  EXPECT_THAT(TakeLog(), ElementsAre("d", "a&b"));
}

}  // namespace
}  // namespace kpt::kit
