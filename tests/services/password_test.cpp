/*
 * Drives the password dialog through the desktop bench: a password file goes into the fake start
 * directory, AskForPassword opens the dialog on it, and typed keys decide the level left in
 * services.program. Ask writes the file afresh each time, so a case can pass delivered, altered or
 * empty contents. The last test needs no bench and checks an item that depends on the level.
 */
#include <gmock/gmock.h>

#include "services/wn_level_item.h"
#include "services/wn_password.h"
#include "support/desktop_bench.h"

namespace kpt {
namespace {

namespace keys = kit::keys;

std::string Delivered(const std::string& name) { return platform::ReadFile(PASSWORDS "/" + name).bytes; }

class Password : public testing::Test, public test::DesktopBench {
 protected:
  bool Ask(std::string_view file = Delivered("standard.passwords")) {
    host.directory.Write("program.passwords", file);
    return AskForPassword(services);
  }
  void Enter(std::string_view password) {
    Type(password);
    Press({keys::Enter});
  }
};

TEST_F(Password, GivesItsLevelInAnyCase) {
  // The empty password comes last, after level 7, so it shows that the level is set back to 0 and
  // not merely left alone.
  const std::pair<const char*, int> cases[] = {{"plum", 2}, {"R7t4", 4}, {"FitterCrew", 6}, {"VOLTA", 7}, {"", 0}};
  for (const auto& [password, level] : cases) {
    EXPECT_TRUE(Ask());
    Enter(password);
    EXPECT_EQ(services.program.accessLevel, level);
    EXPECT_EQ(windows.Top(), nullptr);
  }
}

TEST_F(Password, AWrongOneCanBeRetriedOrEndsTheProgram) {
  Ask(Delivered("2.11.passwords"));
  Enter("VOLTA");
  EXPECT_EQ(TakeMessages(), "ERROR! The password is invalid - try again");
  EXPECT_TRUE(Shows("*****"));
  EXPECT_FALSE(windows.Exiting());

  // Until here the bench answered with Enter, which led to another try; c declines, and the
  // program begins to exit.
  messageAnswer = {U'c'};
  Enter("PLUMS");
  EXPECT_TRUE(windows.Exiting());
  EXPECT_EQ(services.program.accessLevel, 0);
}

TEST_F(Password, NoKeyOrClickGetsPastTheDialog) {
  // A window over the whole screen lies beneath, so that a window key or a click has something
  // else to switch to.
  windows.Add(std::make_unique<kit::Window>(kit::Rect{0, 0, 80, 24}));
  Ask();
  const kit::Window* dialog = windows.Top();
  Press({keys::Escape, keys::Tab, Alt(keys::F(4)), Shift(keys::F(4)), Alt(keys::F(6)), keys::F(10), Alt(keys::Space)});
  Click({2, 2});
  EXPECT_EQ(windows.Top(), dialog);
}

TEST_F(Password, AMissingOrDamagedFileKeepsTheLevelsInForce) {
  // Nothing has written the file yet, so this call covers the missing one.
  EXPECT_TRUE(AskForPassword(services));
  EXPECT_THAT(TakeMessages(), testing::HasSubstr("program.passwords"));

  const std::string good = Delivered("standard.passwords");
  // The damage is an extra line, a lone 7 at the end, a changed first character, and a cut after
  // 40 bytes.
  for (const std::string& file : {good + "7 VOLTA\n", good + "7", "8" + good.substr(1), good.substr(0, 40)}) {
    EXPECT_TRUE(Ask(file));
    EXPECT_NE(TakeMessages(), "") << file;
    EXPECT_EQ(windows.Top(), nullptr);
  }
  EXPECT_FALSE(Ask(""));
  EXPECT_EQ(services.program.accessLevel, 0);
}

TEST(LevelItem, NeedsBothItsRuleAndItsLevel) {
  bool allowed = true;
  WN_LEVEL_ITEM item("Page", EV_PAGE_FIRST, 4, [&] { return allowed; });
  // Before a level is applied the rule alone decides; then 3 is too low for the required 4, and 4
  // is enough.
  EXPECT_TRUE(item.Selectable());
  item.ApplyAccessLevel(3);
  EXPECT_FALSE(item.Selectable());
  item.ApplyAccessLevel(4);
  EXPECT_TRUE(item.Selectable());
  allowed = false;
  EXPECT_FALSE(item.Selectable());
}

}  // namespace
}  // namespace kpt
