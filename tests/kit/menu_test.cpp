/*
 * Works a menu bar with two pull-down menus and a plain entry by key and mouse, and checks which
 * codes reach the window below. One entry is disabled, to show that it is passed over and cannot
 * be chosen. Other tests cover a menu as tall as the screen, a window opened over the menu and the
 * system menu.
 */
#include "kit/menu_bar.h"
#include "kit/system_button.h"
#include "kit_test.h"

namespace kpt::kit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MenuTest : public KitTest {
 protected:
  MenuTest() {
    file.Add("~Load", EventCode{10001});
    file.Add("~Off", EventCode{10002}).SetSelectable(false);
    file.AddSeparator();
    file.Add("Sa~ve", EventCode{10003});
    // With its frame the menu takes 24 lines, all that the screen has.
    for (int page = 0; page < 22; ++page) edit.Add("Page " + std::to_string(page) + ".", EventCode{11000 + page});
    bar.Add("~Quit ", EventCode{10009});
    window.Attach<SystemButton>().Add("&Close", ev::CloseRequest);
    log.clear();
  }

  Window& window = windows.Add(std::make_unique<Noting<Window>>(log, "w", Rect{5, 1, 70, 16}));
  MenuBar& bar = window.Attach<MenuBar>();
  PullDown& file = bar.Add("~File ");
  PullDown& edit = bar.Add("~Edit ");
};

TEST_F(MenuTest, IsWorkedByKey) {
  const struct {
    std::vector<Key> pressed;
    Log heard;
  } cases[] = {
      {{Alt(U'f'), keys::Enter}, {"w 10001"}},
      {{Alt(U'f'), keys::Down, keys::Enter}, {"w 10003"}},
      {{Alt(U'f'), {U'o'}, {U'V'}}, {"w 10003"}},
      {{Alt(U'f'), keys::Right, keys::Up, keys::Enter}, {"w 11021"}},
      {{Alt(U'f'), Alt(U'e'), keys::End, keys::Home, keys::Enter}, {"w 11000"}},
      {{Alt(U'f'), keys::Left, keys::Right, keys::Escape}, {}},
      {{keys::F(10), keys::Right, keys::Down, keys::Down, keys::Enter}, {"w 11001"}},
      {{keys::F(10), keys::Left, keys::Enter}, {"w 10009"}},
      {{keys::F(10), {U'f'}, {U'l'}}, {"w 10001"}},
      {{Alt(U'q')}, {"w 10009"}},
      {{{U'q'}}, {}},
  };
  for (const auto& [pressed, heard] : cases) {
    // Down passes over Off and the line to Save; the disabled O leaves the menu open for V; Up
    // from Page 0 goes round to Page 21.
    for (const Key key : pressed) Press({key});
    EXPECT_EQ(TakeLog(), heard);
    EXPECT_FALSE(bar.IsOpen());
  }
}

TEST_F(MenuTest, IsWorkedByMouse) {
  ClickOn("File");
  EXPECT_THAT(Picture({6, 3, 8, 6}),
              ElementsAre("┌──────┐", "│ Load │", "│ Off  │", "├──────┤", "│ Save │", "└──────┘"));
  ClickOn("Off");
  // The click on Off has chosen nothing; one outside closes the menu.
  Click({70, 20});
  EXPECT_FALSE(bar.IsOpen());
  ClickOn("Edit");
  EXPECT_THAT(TakeLog(), IsEmpty());
  ClickOn("Page 21.");
  Drag(*display.Find("File"), {8, 7});
  ClickOn("Quit");
  EXPECT_THAT(TakeLog(), ElementsAre("w 11021", "w 10003", "w 10009"));
}

TEST_F(MenuTest, ShowsAllOfALongMenuOrScrollsIt) {
  bar.Open(edit);
  windows.Paint();
  EXPECT_TRUE(display.Shows("Page 0.") && display.Shows("Page 21."));

  display.Resize({80, 10});
  // Ten lines cannot hold 22 entries, so End must scroll.
  Press({Alt(U'e'), keys::End});
  EXPECT_TRUE(display.Shows("Page 21."));
}

TEST_F(MenuTest, GivesWayToANewWindow) {
  bar.Open(file);
  Open();
  // The window is no longer on top, so its menu must not open.
  bar.Open(file);
  EXPECT_FALSE(bar.IsOpen());
}

TEST_F(MenuTest, TheSystemMenuClosesTheWindow) {
  Press({Alt(keys::Space), keys::Escape});
  // Escape closes only the menu; the window must still be there.
  ASSERT_NE(windows.Top(), nullptr);
  ClickOn("[≡]");
  ClickOn("Close");
  EXPECT_EQ(windows.Top(), nullptr);
}

}  // namespace
}  // namespace kpt::kit
