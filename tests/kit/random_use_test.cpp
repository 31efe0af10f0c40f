/*
 * Throws random keys, clicks and screen sizes at windows full of controls, whose handlers at
 * random move the focus, remove objects, close and open windows or run loops of their own. The
 * watched objects check that current and leave come in turn, and the main loop that the top window
 * is active. All choices come from one generator started with the test's seed, so a seed repeats
 * its run.
 */
#include <random>

#include "kit/button.h"
#include "kit/combo_box.h"
#include "kit/list_box.h"
#include "kit/menu_bar.h"
#include "kit/status_bar.h"
#include "kit/system_button.h"
#include "kit/text_view.h"
#include "kit_test.h"

namespace kpt::kit {
namespace {

// Enter is listed twice and so comes up twice as often as another key.
constexpr Key SomeKeys[] = {
    keys::Tab,        Shift(keys::Tab), keys::Up,        keys::Down,      keys::Left,      keys::Right,
    keys::Enter,      keys::Enter,      keys::Escape,    keys::Space,     keys::PageUp,    keys::PageDown,
    keys::Home,       keys::End,        keys::Backspace, keys::Delete,    {U'b'},          Alt(U'b'),
    Alt(U'm'),        keys::F(10),      Alt(keys::F(5)), Alt(keys::F(6)), Alt(keys::F(7)), Alt(keys::F(8)),
    Alt(keys::F(10)), Alt(keys::Space),
};

// Random input, on screens of any size, to windows whose handlers do the worst that they are allowed to.
class RandomUseTest : public KitTest, public testing::WithParamInterface<unsigned> {
 protected:
  // Gives 0 up to limit - 1; a limit of zero would divide by zero.
  int Below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }

  Window& OpenAny() {
    auto window = std::make_unique<Window>(
        Rect{Below(20), Below(8), 10 + Below(40), 4 + Below(14)},
        WindowStyle{.title = "Title", .maximizable = true, .fullScreen = Below(4) == 0, .modal = Below(2) == 0});
    window->Attach<SystemButton>().Add("&Move", ev::Move);
    window->Attach<MenuBar>().Add("~Menu").Add("~Close", ev::CloseRequest);
    window->Attach<StatusBar>();
    Populate(*window);
    Populate(window->Emplace<Container>(Rect{Below(20), Below(10), 20, 6}));
    return windows.Add(std::move(window));
  }

  void Populate(Container& to) {
    // Columns up to 19 and lines up to 11 let objects overlap or fall outside a container of 20 by
    // 6.
    Watch(to.Emplace<TextField>(Below(20), Below(12), 5, 9, "text"));
    Watch(to.Emplace<Button>(Below(20), Below(12), 6, "&B"));
    Watch(to.Emplace<ListBox>(Rect{Below(20), Below(12), 6, 2}, std::vector<ListBox::Entry>(3)));
    to.Emplace<ComboBox>(Below(20), Below(12), 6, Log(5, "entry"), 3);
    to.Emplace<TextView>(Rect{Below(20), Below(12), 4, 2}, "some words to wrap").SetSelectable(true);
  }

  void Watch(Object& object) {
    object.SetHandler([this, &object, entered = false](EventCode code) mutable {
      if (code != ev::Select) {
        // The flag holds whether current came last. Current needs it false and leave needs it
        // true, so two of a kind in a row fail.
        EXPECT_NE(std::exchange(entered, code == ev::Current), code == ev::Current);
      }
      return Misbehave(object);
    });
  }

  Reply Misbehave(Object& object) {
    Window* window = object.TopWindow();
    if (!window) return Reply::Ignored;
    const std::vector<Object*> all = window->Descendants();
    // May be the very object whose handler is running.
    Object& other = *all[static_cast<std::size_t>(Below(static_cast<int>(all.size())))];
    switch (Below(30)) {
      case 0: other.Focus(); break;
      case 1: other.SetSelectable(!other.Selectable()); break;
      case 2: other.Parent()->Remove(other); break;
      case 3: windows.Close(*window); break;
      case 4: OpenAny(); break;
      case 5: RunNested(); break;
      default: break;
    }
    // Object, other and window may be gone by now and must not be used any more.
    return Reply::Handled;
  }

  void RunNested() {
    Window& box = OpenAny();
    // Handlers run from here may misbehave in turn, so such loops can nest.
    for (int step = 0; step < 3; ++step) windows.Dispatch(AnyInput());
    windows.Close(box);
  }

  Event AnyInput() {
    if (Below(2) == 0) return KeyEvent(SomeKeys[Below(std::size(SomeKeys))]);
    // Positions start at -2, so some clicks miss the screen.
    return MouseEvent(static_cast<Mouse::Action>(Below(5)), {Below(60) - 2, Below(24) - 2});
  }

 private:
  std::mt19937 random_{GetParam()};
};

TEST_P(RandomUseTest, CurrentAndLeaveComeInTurnAndNothingBreaks) {
  for (int step = 0; step < 1500 && !HasFailure(); ++step) {
    // Handlers may have closed the last window.
    if (!windows.Top()) OpenAny();
    if (Below(100) == 0) display.Resize({1 + Below(80), 1 + Below(24)});
    display.Input(AnyInput());
    windows.RunPending();
    if (Window* top = windows.Top()) {
      ASSERT_TRUE(top->Active());
      if (Below(50) == 0) windows.Close(*top);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUseTest, testing::Values(1, 2, 3));

}  // namespace
}  // namespace kpt::kit
