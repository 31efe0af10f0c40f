/*
 * Runs a probe program in tmux and checks the text display from outside, by the screen, the exit
 * status and the state of the terminal afterwards. The probe shows its latest input in brackets,
 * under the same names that tmux uses for keys. The tests also end, stop and resume the program
 * and lend its terminal to a shell, and check that the terminal is given back as it was.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "platform/text.h"
#include "support/eventually.h"
#include "support/tmux.h"

namespace kpt::kit {
namespace {

using test::Tmux;
using testing::HasSubstr;
using testing::Not;

// A shell reports a death by signal as 128 plus the signal's number, so SIGSEGV, which is 11 on
// Linux, gives 139.
constexpr int Signalled = 128;

class TextDisplay : public testing::Test {
 protected:
  void Start(const std::vector<std::string>& environment = {}, const std::string& argument = "") {
    terminal.emplace(std::vector<std::string>{TEXT_PROBE, argument}, test::TmuxOptions{.environment = environment});
    ASSERT_TRUE(terminal->Shows("()"));
  }

  std::optional<Tmux> terminal;
};

TEST_F(TextDisplay, TakesModifiedKeysAndTheMouseUnderEveryUsualTerminalName) {
  for (const char* name : {"TERM=tmux-256color", "TERM=screen", "TERM=xterm-256color"}) {
    Start({name});
    for (const std::string key :
         {"M-f",  "C-c",  "C-z", "C-s",   "C-Up", "M-Left", "F1",    "F10",    "S-F3", "M-F4",    "C-F2",
          "C-F6", "Home", "End", "NPage", "DC",   "BSpace", "Enter", "Escape", "é",    "M-Enter", "M-BSpace"}) {
      terminal->Press({key});
      ASSERT_TRUE(terminal->Shows("(" + key + ")")) << name << ": " << key;
    }
    EXPECT_EQ(terminal->Expand("#{mouse_button_flag} #{mouse_sgr_flag}"), "1 1");
    terminal->Click(7, 3);
    EXPECT_TRUE(terminal->Shows("(release@7,3)"));
  }
}

TEST_F(TextDisplay, KnowsTheKeysOfTheLinuxConsole) {
  Start({"TERM=linux"});
  const std::pair<const char*, const char*> cases[] = {
      {"\033[[A", "(F1)"}, {"\033[[E", "(F5)"}, {"\033[29~", "(S-F4)"}, {"\033\t", "(S-Tab)"}};
  for (const auto& [bytes, name] : cases) {
    terminal->Type(bytes);
    EXPECT_TRUE(terminal->Shows(name));
  }
}

TEST_F(TextDisplay, FollowsAResizeToTheLastCell) {
  // These variables claim a size that is not the terminal's, and the display must go by the
  // terminal itself.
  Start({"LINES=10", "COLUMNS=10"});
  EXPECT_TRUE(terminal->Shows("80x24"));
  for (const auto& [columns, lines] : {std::pair{132, 50}, {20, 6}}) {
    terminal->Resize(columns, lines);
    std::string bottom = "\n╚";
    for (int i = 2; i < columns; ++i) bottom += "═";
    EXPECT_TRUE(terminal->Shows(bottom + "╝\n"));
    EXPECT_TRUE(terminal->Shows(Format("%dx%d", columns, lines)));
  }
}

TEST_F(TextDisplay, IsReadableWithoutColourAndWithoutUnicode) {
  Start({"TERM=vt100", "LC_ALL=C"}, "é");
  EXPECT_TRUE(terminal->Shows("+====="));
  EXPECT_TRUE(terminal->Shows("|<?>"));
  EXPECT_THAT(terminal->ScreenWithAttributes(), HasSubstr("\033[7m80x24"));
}

TEST_F(TextDisplay, LetsNoControlSequenceOrWideCharacterThrough) {
  // Escape, bell, the character encoded as C2 9B, line feed, the stray FF and the wide character
  // become one question mark each, while é passes.
  Start({}, "\033]2;owned\a\xC2\x9B\n\xFF漢é");
  EXPECT_TRUE(terminal->Shows("<?]2;owned?????é>"));
  EXPECT_THAT(terminal->Expand("#{pane_title}"), Not(HasSubstr("owned")));
}

TEST_F(TextDisplay, RestoresTheTerminalHoweverTheProgramEnds) {
  for (const auto& [key, status] : {std::pair{"q", 0}, {"$", 3}, {"#", Signalled + SIGSEGV}}) {
    Start();
    terminal->Type(key);
    EXPECT_EQ(terminal->ExitStatus(), status);
    EXPECT_TRUE(terminal->IsRestored()) << key;
  }
  // SIGTERM and SIGHUP lead to an orderly exit with status 0. SIGABRT still kills the program, but
  // the terminal must be restored first.
  for (const auto& [signal, status] : {std::pair{SIGTERM, 0}, {SIGHUP, 0}, {SIGABRT, Signalled + SIGABRT}}) {
    Start();
    kill(terminal->ProcessId(), signal);
    EXPECT_EQ(terminal->ExitStatus(), status);
    EXPECT_TRUE(terminal->IsRestored()) << signal;
  }
}

TEST_F(TextDisplay, EndsWhenTheTerminalHangsUp) {
  Start();
  terminal->HangUp();
  EXPECT_EQ(terminal->ExitStatus(), 0);
}

TEST_F(TextDisplay, LendsTheTerminalToTheShellWhoseStatusIsNoFailure) {
  Start({"SHELL=/bin/sh", "PS1=prompt:"});
  terminal->Type("!");
  ASSERT_TRUE(terminal->Shows("prompt:"));
  EXPECT_TRUE(terminal->IsRestored());
  // The shell changes the interrupt key to Ctrl-A and kills itself. The display must put its own
  // modes back, or the Ctrl-A pressed next would interrupt the program and not reach it as a key.
  terminal->Type("stty intr ^A; kill -KILL $$\n");
  ASSERT_TRUE(terminal->Shows("(shell ended)"));
  terminal->Press({"C-a"});
  ASSERT_TRUE(terminal->Shows("(C-a)"));
  terminal->Type("q");
  EXPECT_TRUE(terminal->IsRestored());

  Start({"SHELL=/no/such/shell"});
  terminal->Type("!");
  EXPECT_TRUE(terminal->Shows("(no shell)"));
}

// The state, and the number of times that the process has gone to sleep or been interrupted.
std::string Activity(int process) {
  const std::string status = platform::ReadFile(Format("/proc/%d/status", process)).bytes;
  // Skips the seven characters of the State label to take one letter. The second part runs to the
  // end of the file, so it holds the involuntary switches as well.
  return status.substr(status.find("State:\t") + 7, 1) + status.substr(status.find("voluntary_ctxt_switches"));
}

TEST_F(TextDisplay, GivesTheTerminalBackWhileStopped) {
  Start();
  kill(terminal->ProcessId(), SIGTSTP);
  ASSERT_TRUE(test::Eventually([&] { return Activity(terminal->ProcessId()).starts_with('T'); }));
  EXPECT_TRUE(terminal->IsRestored());
  kill(terminal->ProcessId(), SIGCONT);
  ASSERT_TRUE(terminal->Shows("80x24"));
  terminal->Press({"C-c"});
  EXPECT_TRUE(terminal->Shows("(C-c)"));
}

TEST_F(TextDisplay, NeverWakesAtRest) {
  Start();
  terminal->Press({"Escape"});
  ASSERT_TRUE(terminal->Shows("(Escape)"));
  // A display that polled would add switches during the 1.5 seconds. The check is repeated until a
  // quiet stretch is found.
  EXPECT_TRUE(test::Eventually([process = terminal->ProcessId()] {
    const std::string before = Activity(process);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    return before.starts_with('S') && Activity(process) == before;
  }));
}

TEST_F(TextDisplay, DoesNotOpenOnAnUnfitTerminal) {
  for (const char* script : {"TERM=dumb $0", "TERM=unheard-of $0", "$0 </dev/null"}) {
    // With sh -c the argument after the script becomes $0, so the script starts the probe. Status
    // 2 says that it got no display.
    const Tmux unfit({"sh", "-c", script, TEXT_PROBE});
    EXPECT_EQ(unfit.ExitStatus(), 2) << script;
    EXPECT_TRUE(unfit.IsRestored()) << script;
  }
}

}  // namespace
}  // namespace kpt::kit
