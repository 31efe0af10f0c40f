// The whole kit in a process of its own, as a user meets it.

#include <fcntl.h>
#include <gmock/gmock.h>

#include <csignal>

#include "kit/graphics/rgb.h"
#include "support/eventually.h"
#include "support/tmux.h"
#include "support/virtual_desktop.h"

namespace kpt::kit {
namespace {

using test::Eventually;

class SampleTest : public testing::Test {
 protected:
  // Ends a program that a failed test has left running.
  ~SampleTest() override {
    if (sample) sample->Signal(SIGKILL);
  }

  void Start() {
    // Write makes the empty file first, because O_WRONLY alone opens only a file that exists.
    sample.emplace(std::vector<std::string>{KIT_SAMPLE}, platform::Descriptor::Open("/dev/null", O_RDONLY),
                   platform::Descriptor::Open(directory.Write("output", ""), O_WRONLY));
  }

  std::optional<int> AwaitEnd() {
    // On a timeout this returns no value, so the comparison with an exit code fails as well.
    EXPECT_TRUE(Eventually([&] { return sample->ExitStatus().has_value(); }));
    return sample->ExitStatus();
  }

  test::ScratchDirectory directory;
  std::optional<platform::Process> sample;
};

TEST_F(SampleTest, IsWorkedWithKeysAndMouseInAWindow) {
  test::VirtualDesktop desktop;
  Start();
  desktop.AwaitWindow("Kit Sample");
  const int cellWidth = desktop.Look().width / 80;
  const int cellHeight = desktop.Look().height / 30;
  const auto shows = [&](int column, int line, Colour colour) {
    // The program paints in its own time, so the look is repeated until the colour is there or
    // time runs out.
    return Eventually([&] { return desktop.Look().At(column * cellWidth, line * cellHeight + 12) == ToRgb(colour); });
  };

  ASSERT_TRUE(shows(20, 1, Colour::Blue));  // The title bar.
  desktop.Type("Van 7");
  desktop.Press("alt+f Return");
  ASSERT_TRUE(shows(25, 10, Colour::Red));  // The message's title bar.
  desktop.Drag(25 * cellWidth, 10 * cellHeight, 25 * cellWidth, 18 * cellHeight);
  ASSERT_TRUE(shows(25, 18, Colour::Red));
  desktop.Press("Escape");
  ASSERT_TRUE(shows(20, 1, Colour::Blue));
  ASSERT_TRUE(shows(25, 25, Colour::Cyan));  // Nothing of the message is left on the desktop.

  desktop.PressCloseButton();
  // The output is read only after the program has ended, when all of it has been written.
  EXPECT_EQ(AwaitEnd(), 0);
  EXPECT_EQ(directory.Read("output"), "Van 7\n");
}

TEST_F(SampleTest, TakesTheTerminalWhenAskedToOrWhenTheDesktopDoesNotAnswer) {
  const test::VirtualDesktop desktop;
  // The desktop answers here; only the argument makes the program use the terminal.
  const test::Tmux asked({KIT_SAMPLE, "text"},
                         {.environment = {"DISPLAY=" + *platform::EnvironmentVariable("DISPLAY")}});
  EXPECT_TRUE(asked.Shows("Every Object"));
  const test::Tmux forced({KIT_SAMPLE}, {.environment = {"DISPLAY=/no/such/desktop:0"}});
  EXPECT_TRUE(forced.Shows("Every Object"));
}

TEST_F(SampleTest, SaysWhyWhenThereIsNoDisplay) {
  // Set before the start, so that the program inherits it.
  const test::ScopedVariable display("DISPLAY", "/no/such/desktop:0");
  Start();
  EXPECT_EQ(AwaitEnd(), 1);
  EXPECT_THAT(directory.Read("output"), testing::StartsWith("No usable display: a window cannot be opened"));
}

}  // namespace
}  // namespace kpt::kit
