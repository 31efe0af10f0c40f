// The programs as they are built and installed, on real displays and a real pseudo-terminal.
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <set>

#include "contract/contract.h"
#include "frame/help/help_file.h"
#include "frame/wn_main.h"
#include "support/eventually.h"
#include "support/tmux.h"
#include "support/virtual_desktop.h"

namespace kpt::test {
namespace {

using platform::Descriptor;

// Presses the keys, and waits for what they should bring.
testing::AssertionResult Brings(const Tmux& terminal, const std::vector<std::string>& keys, std::string_view text) {
  // The text must not be on the screen already, or the check could pass before the keys have taken
  // effect.
  terminal.Press(keys);
  return terminal.Shows(text);
}

testing::AssertionResult Closes(const Tmux& terminal, std::string_view title) {
  terminal.Press({"Escape"});
  return terminal.Lacks(title);
}

// Waits for the prompt before typing, and answers that first failure if it does not appear. The
// login counts as done when the prompt has gone.
testing::AssertionResult LogsIn(const Tmux& terminal, const Login& login) {
  if (testing::AssertionResult asked = terminal.Shows("Enter Password"); !asked) return asked;
  terminal.Press({std::string(login.password), "Enter"});
  return terminal.Lacks("Enter Password");
}

// Makes the expected files with the program inside the test, then repeats the work with the
// executable in a terminal. The radio is read and saved, the edited file is loaded and programmed,
// and the simulator's dump must hold the demonstration contents with just that edit.
TEST_P(Contract, ReadsSavesAndProgramsInATerminal) {
  LogInFully();
  ASSERT_TRUE(ReadRadio());
  ASSERT_TRUE(SaveAs("expected.dat"));
  ASSERT_NO_FATAL_FAILURE(MakeTheEdit());
  ASSERT_TRUE(SaveAs("edited.dat"));

  const ScopedVariable acknowledgement("KPT_RADIO_ACK", std::nullopt);
  const Tmux terminal({RADIO_SIM, "--dump", "radio.txt", GetParam().DemoRadioFile(), "--", GetParam().Executable()},
                      {.directory = host.directory.Path()});
  ASSERT_TRUE(LogsIn(terminal, particulars.logins.back()));
  ASSERT_TRUE(Brings(terminal, {"M-r", "Enter"}, "Done"));
  ASSERT_TRUE(Brings(terminal, {"Enter", "M-f", "Down", "Down", "Enter"}, "Run Final Validation?"));
  // The file window lists the files in the directory, so the name of one made earlier shows that
  // the window is open and ready for a name.
  ASSERT_TRUE(Brings(terminal, {"y"}, "expected.dat"));
  ASSERT_TRUE(Brings(terminal, {"read.dat", "Enter"}, "Radio data written to read.dat."));
  // Both files come from the same radio contents, so they must agree byte for byte.
  EXPECT_EQ(host.directory.Read("read.dat"), host.directory.Read("expected.dat"));

  ASSERT_TRUE(Closes(terminal, "File Window"));
  ASSERT_TRUE(Brings(terminal, {"M-f", "Enter"}, "expected.dat"));
  // Replaces the data read from the radio, so that the programming run below writes the edit.
  ASSERT_TRUE(Brings(terminal, {"edited.dat", "Enter"}, "Radio data read from edited.dat."));
  ASSERT_TRUE(Closes(terminal, "File Window"));
  ASSERT_TRUE(Brings(terminal, {"M-r", "p"}, "Run Final Validation?"));
  ASSERT_TRUE(Brings(terminal, {"y"}, "Done"));
  ASSERT_TRUE(Brings(terminal, {"Enter", "M-q"}, "Exit ZEP"));
  terminal.Press({"Enter"});
  EXPECT_EQ(terminal.ExitStatus(), 0);
  // A program in full screen changes the modes of the terminal, and must put them back when it
  // leaves.
  EXPECT_TRUE(terminal.IsRestored());
  EXPECT_EQ(host.directory.Read("radio.txt"), sim::FormatContents(EditedRadio()));
}

TEST_P(Contract, StartsAndEndsInAWindow) {
  constexpr std::size_t ColoursOfASmoothedText = 16;
  VirtualDesktop desktop;
  const ScopedVariable otherDesktop("WAYLAND_DISPLAY", std::nullopt);
  platform::Process program({"env", "-C", host.directory.Path(), GetParam().Executable()},
                            Descriptor::Open("/dev/null", O_RDONLY),
                            Descriptor::Open(host.directory.Write("output", ""), O_WRONLY));
  desktop.AwaitWindow(std::string(WN_MAIN::ProgramTitle));
  // The window exists before anything is drawn in it, so the test waits for the many shades of
  // smoothed text before it types.
  EXPECT_TRUE(Eventually([&desktop] {
    const std::vector<std::uint32_t> pixels = desktop.Look().pixels;
    return std::set(pixels.begin(), pixels.end()).size() > ColoursOfASmoothedText;
  }));

  // Only the right password gets as far as the Quit command.
  desktop.Type(std::string(particulars.logins.back().password));
  // The first Return submits the password, alt+q asks to quit, and the second Return confirms.
  desktop.Press("Return alt+q Return");
  EXPECT_TRUE(Eventually([&program] { return program.ExitStatus().has_value(); }));
  EXPECT_EQ(program.ExitStatus(), 0) << host.directory.Read("output");
  // If the program has not ended by now, this keeps it from outliving the test.
  program.Signal(SIGKILL);
}

// A stand-in print service notes the arguments and the first line of each job.
TEST(PrintService, GetsEachPageAsAJobTitledWithTheCommandAndThePage) {
  const family::Program& program = *std::ranges::find(family::Programs(), "kpt7150c-257", &family::Program::name);
  const ScratchDirectory service;
  const std::string jobs = service.PathOf("jobs");
  // The script puts each argument in brackets and adds the first line of its input. It names head
  // by its full path because the PATH below holds nothing but this directory, while printf is
  // built into the shell.
  chmod(service.Write("lp", "#!/bin/sh\n{ printf '[%s]' \"$@\"; /usr/bin/head -n 1; } >>" + jobs + "\n").c_str(),
        S_IRWXU);
  const Tmux terminal({program.Executable()}, {.environment = {"PATH=" + service.Path(), "KPT_LPT1=lp"}});
  ASSERT_TRUE(LogsIn(terminal, ParticularsOf(program.name).logins.back()));

  terminal.Press({"M-e", "Down", "Enter", "M-p"});
  // The first job must be noted before the page is closed, so that the two jobs are written in a
  // known order.
  ASSERT_TRUE(Eventually([&] { return service.Has("jobs"); }));
  ASSERT_TRUE(Brings(terminal, {"Escape"}, "Perform Validation?"));
  // Leaves the first page without validation, then opens the top entry of the Edit menu and prints
  // that one.
  terminal.Press({"n", "M-e", "Enter", "M-p"});
  // The page opened with Down comes first, as the jobs stand in the order of printing: for each,
  // the option, the title made of command and page, and the first printed line.
  const std::string expected =
      "[-t][kpt7150c-257 - Unit - Identity]Unit - Identity\n[-t][kpt7150c-257 - Specifications]Specifications\n";
  EXPECT_TRUE(Eventually([&] { return service.Read("jobs") == expected; })) << service.Read("jobs");
}

// Installs the build into an empty directory, then starts each program by its bare name with only
// the installed bin on the PATH. Getting past the login and showing a help topic proves that the
// password and help files are found from there.
TEST(Installation, GivesCommandsThatFindTheirFilesFromAnyDirectory) {
  const ScratchDirectory prefix;
  platform::Process install({CMAKE, "--install", BUILD_DIRECTORY, "--prefix", prefix.Path()},
                            Descriptor::Open("/dev/null", O_RDONLY),
                            Descriptor::Open(prefix.Write("output", ""), O_WRONLY));
  install.Wait();
  ASSERT_EQ(install.ExitStatus(), 0) << prefix.Read("output");

  const std::string path = "PATH=" + prefix.PathOf("bin");
  for (const family::Program& program : family::Programs()) {
    SCOPED_TRACE(program.name);
    const Product product = program.makeProduct();
    // The expected topic title comes from the help file beside the built executable, and F1 in the
    // installed program must show the same one.
    const auto topics = IndexTopics(platform::ReadFile(program.Executable() + ".txt").bytes, product.helpTopics);
    const Tmux terminal({std::string(program.name)}, {.environment = {path}});
    ASSERT_TRUE(LogsIn(terminal, ParticularsOf(program.name).logins.back()));
    EXPECT_TRUE(terminal.Shows(product.versionLine));
    EXPECT_TRUE(Brings(terminal, {"F1"}, topics.at(1).title));
  }
}

}  // namespace
}  // namespace kpt::test
