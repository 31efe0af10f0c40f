/*
 * Opens a real window on a virtual desktop, sends it keys, clicks and signals, and checks the
 * events it returns and the pixels it shows. Before each fixture test the window is painted and
 * whatever its opening brought in is read away, so the first event belongs to the test. The last
 * test needs other screens and densities and opens its own desktops.
 */
#include "kit/graphics/graphics_display.h"

#include <gmock/gmock.h>

#include <csignal>

#include "kit/graphics/rgb.h"
#include "support/virtual_desktop.h"

namespace kpt::kit {
namespace {

using namespace std::chrono_literals;

class GraphicsDisplayTest : public testing::Test {
 protected:
  void SetUp() override {
    Paint(U"");
    desktop.AwaitWindow("Sample");
    Settle();
  }

  void Paint(std::u32string_view text) {
    const Palette palette{.foreground = Colour::White, .background = Colour::Blue};
    display->Fill(Rect::At({}, display->Measure().screen), palette);
    display->DrawText({}, text, palette, std::nullopt);
    display->Present();
  }

  // Sleeps as the event manager does, so input that the display would sleep through fails the test.
  Event Next() {
    while (true) {
      platform::WaitSet wait;
      const auto limit = clock.Now() + 60s;
      wait.AddDeadline(limit);
      display->PrepareWait(wait);
      display->Sleep(wait, clock.Now());
      if (clock.Now() >= limit) throw std::runtime_error("no input");
      const auto event = display->ReadInput();
      // Requests to redisplay may come at any time, so they are passed over.
      if (event && event->code != ev::Redisplay) return *event;
    }
  }

  // The close button marks the end of whatever was on its way.
  void Settle() {
    desktop.PressCloseButton();
    while (Next().code != ev::ExitRequest) continue;
    while (display->ReadInput()) continue;
  }

  platform::SteadyClock clock;
  // Declared before the display, so the desktop is up before the window opens and stays until it
  // has closed.
  test::VirtualDesktop desktop;
  std::unique_ptr<Display> display = OpenGraphicsDisplay("Sample");
};

TEST_F(GraphicsDisplayTest, ReportsEachKeyOnce) {
  const std::vector<std::pair<std::string, Key>> cases = {
      {"a", {U'a'}},
      {"shift+a", {U'A'}},
      {"space", keys::Space},
      {"alt+f", Alt(U'f')},
      {"Alt_R+e", Alt(U'e')},
      {"ctrl+c", Ctrl(U'c')},
      {"shift+Tab", Shift(keys::Tab)},
      {"alt+F4", Alt(keys::F(4))},
      {"F12", keys::F(12)},
      {"ctrl+Home", Ctrl(keys::Home)},
      {"KP_Enter", keys::Enter},
      {"KP_Down", keys::Down},
      {"KP_2", {U'2'}},
      {"Escape", keys::Escape},
  };
  for (const auto& [name, key] : cases) {
    // A key reported twice would show up as a wrong answer in the next case.
    desktop.Press(name);
    EXPECT_EQ(Next().key, key) << name;
  }
}

TEST_F(GraphicsDisplayTest, ReportsTheLeftButtonAndTheWheel) {
  // The right button must give no event: the first one expected is the press at 10, 20.
  desktop.Click(5, 5, 3);
  desktop.Drag(10, 20, 30, 40);
  desktop.Click(50, 60, 5);
  using enum Mouse::Action;
  for (const Mouse expected : {Mouse{Press, {10, 20}}, {Drag, {30, 40}}, {Release, {30, 40}}, {WheelDown, {50, 60}}}) {
    const Mouse mouse = Next().mouse;
    EXPECT_EQ(mouse.action, expected.action);
    EXPECT_EQ(mouse.position, expected.position);
  }
}

TEST_F(GraphicsDisplayTest, ShowsWhatIsDrawnAtEverySize) {
  const test::Screenshot empty = desktop.Look();
  EXPECT_EQ(empty.At(0, 0), ToRgb(Colour::Blue));
  Paint(U"█");
  const Size cell = display->Measure().cell;
  EXPECT_EQ(desktop.Look().At(cell.width / 2, cell.height / 2), ToRgb(Colour::White));
  Paint(U"");
  EXPECT_TRUE(desktop.Look() == empty);

  desktop.Resize(1001, 903);
  EXPECT_EQ(Next().code, ev::Resize);
  EXPECT_EQ(display->Measure().screen, (Size{1001, 903}));
  Paint(U"");
  // The last pixel of the new size must be painted too, even if no whole cell fits there.
  EXPECT_EQ(desktop.Look().At(1000, 902), ToRgb(Colour::Blue));
}

TEST_F(GraphicsDisplayTest, ComesBackWholeAfterAShell) {
  Paint(U"Before");
  const test::Screenshot before = desktop.Look();
  display->SetBusy(true);
  display->Suspend();
  display->Resume();
  display->SetBusy(false);
  Paint(U"Before");
  desktop.AwaitWindow("Sample");
  EXPECT_TRUE(desktop.Look() == before);
}

TEST_F(GraphicsDisplayTest, RestsUntilItIsToldToTerminate) {
  platform::WaitSet wait;
  display->PrepareWait(wait);
  // No deadline means that an idle window does not wake the program again and again.
  EXPECT_FALSE(wait.Deadline());
  EXPECT_FALSE(wait.Ready(300ms));

  // The signal goes to this very process; if the display did not catch it, the test program would
  // end here.
  std::raise(SIGTERM);
  EXPECT_EQ(Next().code, ev::Exit);
}

TEST(GraphicsDisplay, GrowsWithTheDensityButAlwaysFitsTheScreen) {
  struct Case {
    std::string screen;
    int density;
    int cellHeight;
  };
  // Density 192 asks for cells 48 high, but 30 lines of them need 1440 pixels; on a screen of 600
  // the cells shrink to 18, which take 540.
  for (const Case& each : {Case{"1366x768x16", 96, 24}, {"2880x1800x24", 192, 48}, {"1024x600x24", 192, 18}}) {
    test::VirtualDesktop desktop(each.screen);
    desktop.SetDensity(each.density);
    const Metrics metrics = OpenGraphicsDisplay("Sample")->Measure();
    EXPECT_EQ(metrics.cell.height, each.cellHeight);
    EXPECT_EQ(metrics.screen, (Size{80 * metrics.cell.width, 30 * metrics.cell.height}));
  }
}

}  // namespace
}  // namespace kpt::kit
