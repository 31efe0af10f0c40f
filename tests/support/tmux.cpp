/*
 * Runs a command in a detached tmux session and works it through tmux's own command line. Each
 * request is a separate tmux process that finds the server by a socket in the scratch directory,
 * and its output comes back through a file there. A shell script around the command leaves the
 * process number, the exit status and the first terminal settings in the same directory, where
 * later calls wait for them. Checks on the screen poll until they hold or time runs out.
 */
#include "support/tmux.h"

#include <fcntl.h>

#include <csignal>

#include "platform/process.h"
#include "platform/text.h"
#include "support/eventually.h"

namespace kpt::test {
namespace {

using platform::Descriptor;

// Runs the program as the shell of a user would, but notes its number and status in the directory $0. It outlives a
// hang-up, so that the program has to notice that by itself.
constexpr const char* Supervisor = R"(
trap : HUP
ulimit -c 0
stty -g >"$0/settings"
sh -c 'echo $$ >"$0/pid"; exec "$@"' "$0" "$@"
echo $? >"$0/status"
exec cat >/dev/null
)";

std::string Capture(const std::vector<std::string>& command, const std::string& input, const std::string& output) {
  platform::Process(command, Descriptor::Open(input, O_RDONLY | O_NONBLOCK),
                    Descriptor::Open(output, O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR))
      .Wait();
  return platform::ReadFile(output).bytes;
}

}  // namespace

Tmux::Tmux(const std::vector<std::string>& command, const TmuxOptions& options) {
  // A status line would take one of the terminal's lines away from the program.
  files_.Write("configuration", "set -g status off\nset -g default-terminal tmux-256color\nset -s extended-keys on\n");
  std::vector<std::string> arguments{"new-session", "-d", "-x", std::to_string(options.columns)};
  const auto add = [&arguments](const std::vector<std::string>& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
  };
  add({"-y", std::to_string(options.lines)});
  add({"-c", options.directory.empty() ? files_.MakeDirectory("start") : options.directory});
  // The directory becomes $0 of the script, and what is added after it becomes "$@". The order
  // below matters too: env takes its options first, then NAME=value, then the command.
  add({"sh", "-c", Supervisor, files_.Path()});
  add({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "LC_ALL=C.UTF-8"});
  add(options.environment);
  add(command);
  if (const std::string complaint = Run(arguments); !complaint.empty() || !files_.Has("socket")) {
    throw std::runtime_error("tmux did not start: " + complaint);
  }
}

Tmux::~Tmux() {
  // Once a status is noted the process is gone, and its number may belong to another one, so the
  // signal is sent only without it.
  if (const int id = ProcessId(); !files_.Has("status")) kill(id, SIGKILL);
  // Waits until the script has noted the end, before the server goes and the directory with it.
  ExitStatus();
  HangUp();
}

void Tmux::Press(const std::vector<std::string>& keys) const {
  std::vector<std::string> arguments{"send-keys", "--"};
  arguments.insert(arguments.end(), keys.begin(), keys.end());
  Run(arguments);
}

void Tmux::Type(std::string_view bytes) const {
  // The bytes pass through a paste buffer, so tmux does not read them as key names, and -r keeps
  // line feeds from turning into carriage returns.
  Run({"load-buffer", files_.Write("typed", bytes), ";", "paste-buffer", "-r"});
}

void Tmux::Click(int column, int line) const {
  // A press (M) and a release (m) in the SGR mouse protocol, which counts from 1: Click(0, 0)
  // sends "\x1B[<0;1;1M" and "\x1B[<0;1;1m".
  Type(Format("\x1B[<0;%d;%dM\x1B[<0;%d;%dm", column + 1, line + 1, column + 1, line + 1));
}

void Tmux::Resize(int columns, int lines) const {
  Run({"resize-window", "-x", std::to_string(columns), "-y", std::to_string(lines)});
}

void Tmux::HangUp() const { Run({"kill-server"}); }

testing::AssertionResult Tmux::Shows(std::string_view text) const {
  return Verdict(Eventually([&] { return Screen().find(text) != std::string::npos; }), "the text is missing");
}

testing::AssertionResult Tmux::Lacks(std::string_view text) const {
  return Verdict(Eventually([&] { return Screen().find(text) == std::string::npos; }), "the text is still there");
}

std::string Tmux::Screen() const { return Run({"capture-pane", "-p"}); }

std::string Tmux::ScreenWithAttributes() const { return Run({"capture-pane", "-p", "-e"}); }

std::string Tmux::Expand(const std::string& format) const {
  const std::string line = Run({"display-message", "-p", format});
  return line.substr(0, line.find('\n'));
}

testing::AssertionResult Tmux::IsRestored() const {
  const auto restored = [this] {
    // That is, no alternate screen, no mouse reporting and a visible cursor. The line settings are
    // compared as text with what stty printed before the program began.
    return Expand("#{alternate_on} #{mouse_any_flag} #{cursor_flag}") == "0 0 1" &&
           Capture({"stty", "-g"}, Expand("#{pane_tty}"), files_.PathOf("output")) == files_.Read("settings");
  };
  return Verdict(Eventually(restored), "the terminal is not as it was");
}

int Tmux::ProcessId() const { return AwaitNumber("pid").value(); }

std::optional<int> Tmux::ExitStatus() const { return AwaitNumber("status"); }

std::string Tmux::Run(const std::vector<std::string>& arguments) const {
  std::vector<std::string> command{"tmux", "-u", "-S", files_.PathOf("socket"), "-f", files_.PathOf("configuration")};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return Capture(command, "/dev/null", files_.PathOf("output"));
}

testing::AssertionResult Tmux::Verdict(bool success, std::string_view complaint) const {
  return success ? testing::AssertionSuccess() : testing::AssertionFailure() << complaint << ":\n" << Screen();
}

std::optional<int> Tmux::AwaitNumber(std::string_view file) const {
  // The file exists before its number is complete, so the line feed is the sign that all digits
  // are there.
  if (!Eventually([&] { return files_.Read(file).ends_with('\n'); })) return std::nullopt;
  return std::stoi(files_.Read(file));
}

}  // namespace kpt::test
