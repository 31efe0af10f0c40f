/*
 * Opens windows on a test display and checks how the WindowManager paints them, passes events
 * among them and changes their focus, size and place. Windows and fields that note what reaches
 * them write to one shared log, so the order of its entries is the order of the calls. Tests that
 * compare the log clear or take it first, to leave out what opening the windows wrote.
 */
#include "kit/button.h"
#include "kit/label.h"
#include "kit/menu_bar.h"
#include "kit/status_bar.h"
#include "kit/system_button.h"
#include "kit_test.h"

namespace kpt::kit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr EventCode Command{10001};

class WindowManagerTest : public KitTest {
 protected:
  // The field is in place before the window opens, and has the window's name with .f added, so the
  // log tells the two apart.
  Noting<Window>& OpenNoting(const std::string& name, WindowStyle style = {}) {
    auto window = std::make_unique<Noting<Window>>(log, name, Rect{0, 0, 30, 8}, style);
    AddField(*window, name + ".f", 1, 1);
    return windows.Add(std::move(window));
  }
};

TEST_F(WindowManagerTest, PaintsAWindowWithAllItsParts) {
  Window& window = Open({2, 1, 22, 6}, {.title = "Title", .maximizable = true});
  window.Attach<SystemButton>();
  window.Attach<MenuBar>().Add("~File ");
  window.Attach<StatusBar>().SetText("a\x1B[2Jb");
  window.Emplace<Label>(0, 0, 8, "Name:", Align::Right);
  window.Emplace<Label>(9, 0, 4, "cut short");
  window.Emplace<Button>(1, 1, 8, " &OK ");
  EXPECT_THAT(Picture({2, 1, 22, 6}), ElementsAre(" [≡]    Title     [▲] ",  //
                                                  "║ File               ║",  //
                                                  "║   Name: cut        ║",  //
                                                  "║ [  OK  ]           ║",  //
                                                  "║ a?[2Jb             ║",  //
                                                  "╚════════════════════╝"));
  EXPECT_TRUE(display.At(*display.Find("OK")).hotKey);

  windows.SetBackground(Colour::Red);
  windows.SetPalettes({.window = {Colour::Yellow, Colour::Brown}});
  windows.Paint();
  EXPECT_EQ(display.At({0, 0}).palette.background, Colour::Red);
  EXPECT_EQ(display.At(*display.Find("Name")).palette, (Palette{Colour::Yellow, Colour::Brown}));
}

TEST_F(WindowManagerTest, TellsWindowsAndFieldsOfOpeningAndClosingInOrder) {
  OpenNoting("a");
  EXPECT_THAT(TakeLog(), ElementsAre("a.f show", "a show", "a current", "a.f current"));
  Window& b = OpenNoting("b");
  EXPECT_THAT(TakeLog(), ElementsAre("a.f leave", "a leave", "b.f show", "b show", "b current", "b.f current"));
  b.PostClose();
  // The second request must add nothing to the log: b is removed once.
  b.PostClose();
  EXPECT_THAT(TakeLog(), ElementsAre("b.f removed", "b removed", "a current", "a.f current"));
}

TEST_F(WindowManagerTest, PassesAProgramEventDownTheStackUnlessItHasATarget) {
  OpenNoting("a");
  OpenNoting("b").takes = Command;
  const WindowId c = OpenNoting("c").Id();
  log.clear();
  events.Post(Command);
  // c lets the event pass and b takes it, so it does not get to a.
  EXPECT_THAT(TakeLog(), ElementsAre("c 10001", "b 10001"));
  events.Post({.code = Command, .target = c});
  EXPECT_THAT(TakeLog(), ElementsAre("c 10001"));
  windows.Close(*windows.Top());
  log.clear();
  // c is gone, and an event meant for it is not offered to b, although b would take it.
  events.Post({.code = Command, .target = c});
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(WindowManagerTest, TriesTheProgramsKeysFirstAndThenItsOwn) {
  windows.Keys().Add({ObjectClass::Window, keys::Escape, Command});
  windows.Keys().Add({ObjectClass::Any, keys::F(2), EventCode{10002}});
  Window& plain = OpenNoting("a");
  auto& closable = OpenNoting("b");
  closable.Attach<SystemButton>();
  closable.takes = Command;
  log.clear();
  Press({keys::F(2), keys::Escape});
  EXPECT_THAT(TakeLog(), ElementsAre("b.f 10002", "b 10001"));

  // Now nobody takes Command, so Escape gets its own meaning and closes b. The second Escape finds
  // a window without a system button, which stays open.
  closable.takes = ev::None;
  Press({keys::Escape, keys::Escape});
  EXPECT_EQ(windows.Top(), &plain);
}

TEST_F(WindowManagerTest, AsksItsHooksForHelpAndExit) {
  std::vector<int> contexts;
  int exitRequests = 0;
  windows.SetHelpHook([&](int context) { contexts.push_back(context); });
  windows.SetExitHook([&] { ++exitRequests; });
  windows.Keys().Add({ObjectClass::Window, Ctrl(U'c'), ev::ExitRequest});
  Window& window = Open({0, 0, 30, 8}, {.helpContext = 4});
  AddField(window, "a", 0, 0).SetHelpContext(17);
  AddField(window, "b", 0, 1);
  Press({keys::F(1), keys::Tab, keys::F(1), Ctrl(U'c')});
  // Field a has its own context, 17. Field b was given none, so the 4 of its window is used.
  EXPECT_THAT(contexts, ElementsAre(17, 4));
  EXPECT_EQ(exitRequests, 1);
  EXPECT_FALSE(windows.Exiting());
}

TEST_F(WindowManagerTest, AClosedWindowOutlivesTheHandlerThatClosedItEvenAcrossANestedLoop) {
  Window& window = Open();
  auto life = std::make_shared<int>();
  const std::weak_ptr<int> watch = life;
  // The handler holds the last strong reference, so watch tells when the handler is destroyed
  // along with its button. That must not happen while the handler is still inside the nested loop.
  window.Emplace<Button>(0, 0, 8, "&Go").SetHandler([&, life = std::move(life)](EventCode code) {
    if (code != ev::Select) return Reply::Ignored;
    windows.Close(window);
    RunMessageBox();
    EXPECT_FALSE(watch.expired());
    return Reply::Handled;
  });
  Type("g");
  EXPECT_TRUE(watch.expired());
}

TEST_F(WindowManagerTest, OnlyAWindowThatIsNotModalLetsAClickPast) {
  Window& lower = OpenNoting("a");
  Window& modal = Open({40, 10, 20, 5});
  ClickOn("a.f");
  Press({Alt(keys::F(6))});
  EXPECT_EQ(windows.Top(), &modal);

  windows.Close(modal);
  // With an upper window that is not modal, the same click raises the lower one.
  Window& other = Open({40, 10, 20, 5}, {.modal = false});
  ClickOn("a.f");
  EXPECT_EQ(windows.Top(), &lower);
  EXPECT_TRUE(lower.Focused()->HasFocus());
  EXPECT_FALSE(other.Active());
}

TEST_F(WindowManagerTest, MovesMaximizesAndRestoresWithinTheScreen) {
  Window& window = Open({10, 5, 30, 8}, {.title = "Title", .maximizable = true});
  Drag({20, 5}, {25, 7});
  EXPECT_EQ(window.Area(), (Rect{15, 7, 30, 8}));
  // Left and up take the corner from 15, 7 to 14, 6, and the sizing widens 30 to 31. In the next
  // move Escape takes back the step down.
  Press({Alt(keys::F(7)), keys::Left, keys::Up, keys::Enter, Alt(keys::F(8)), keys::Right, keys::Enter});
  EXPECT_EQ(window.Area(), (Rect{14, 6, 31, 8}));
  Press({Alt(keys::F(7)), keys::Down, keys::Escape});
  EXPECT_EQ(window.Area(), (Rect{14, 6, 31, 8}));

  ClickOn("[▲]");
  display.Resize({100, 40});
  windows.RunPending();
  EXPECT_EQ(window.Area(), (Rect{0, 0, 100, 40}));
  ClickOn("[▼]");
  display.Resize({25, 10});
  windows.RunPending();
  // The restored 31 by 8 at 14, 6 does not fit a screen of 25 by 10: the width is cut to 25, and
  // the top goes up to 10 - 8 = 2.
  EXPECT_EQ(window.Area(), (Rect{0, 2, 25, 8}));
}

TEST_F(WindowManagerTest, PlacesCentredWindowsAndThoseMeasuredFromTheFarEdge) {
  EXPECT_EQ(Open({0, 0, 36, 6}, {.centred = true}).Area(), (Rect{22, 9, 36, 6}));
  Window& help = Open({10, 5, -10, -5});
  // Negative sizes count from the far edge: the right side is at 80 - 10 = 70, which leaves a
  // width of 60, and the bottom at 24 - 5 = 19 leaves a height of 14.
  EXPECT_EQ(help.Area(), (Rect{10, 5, 60, 14}));
  EXPECT_EQ(help.Emplace<Container>(Rect{}).ScreenArea(), (Rect{11, 6, 58, 12}));
}

}  // namespace
}  // namespace kpt::kit
