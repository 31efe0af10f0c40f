/*
 * Runs a program in a child process on a pseudo-terminal and times its answers. Nothing works in
 * the background: the simulated radio answers and the screen is read only inside Pump, which the
 * waiting methods call in a loop. Send marks a moment and a position in the output, and the
 * waiting methods measure and search from that mark. A caller therefore sends first and then
 * waits, and a later Send discards the earlier mark.
 */
#include "bench/terminal_session.h"

#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include "platform/wait.h"
#include "simulated_radio/cable.h"

namespace kpt::bench {

TerminalSession::TerminalSession(const family::Program& program, const std::string& directory)
    : radio_(program.DemoRadio()), line_(radio_, sim::Pace::Baud4800) {
  winsize size{.ws_row = 24, .ws_col = 80, .ws_xpixel = 0, .ws_ypixel = 0};
  const std::string executable = program.Executable();
  const std::string port = line_.Path();
  // Set before the fork, so that the first wait measures from the start of the program, including
  // the time to load it.
  sent_ = lastOutput_ = clock_.Now();
  processId_ = forkpty(&master_, nullptr, nullptr, &size);
  if (processId_ < 0) throw std::runtime_error("no pseudo-terminal for " + executable);
  if (processId_ == 0) {
    if (chdir(directory.c_str()) != 0) _exit(127);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("KPT_RADIO_ACK");
    setenv("TERM", "xterm-256color", 1);
    setenv("LANG", "C.UTF-8", 1);
    setenv("KPT_COM1", port.c_str(), 1);
    setenv("KPT_LPT1", (directory + "/printout.txt").c_str(), 1);
    execl(executable.c_str(), executable.c_str(), "-t", static_cast<char*>(nullptr));
    // Reached only if execl fails. It ends the child at once, without running the destructors and
    // buffered output that it inherited from the parent.
    _exit(127);
  }
}

TerminalSession::~TerminalSession() {
  kill(processId_, SIGTERM);
  waitpid(processId_, nullptr, 0);
  close(master_);
}

void TerminalSession::Send(std::string_view keys) {
  sent_ = clock_.Now();
  sentAt_ = output_.size();
  if (write(master_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) {
    throw std::runtime_error("the program takes no keys");
  }
}

Duration TerminalSession::AwaitQuiet(Duration quiet) {
  // Silence counts from the later of the last output and the last Send. With a key at 0 ms, output
  // at 5 and 12 ms and a quiet of 60 ms, the wait ends at about 72 ms and the answer is 12 ms.
  for (TimePoint now = clock_.Now(); now - std::max(lastOutput_, sent_) < quiet; now = clock_.Now()) {
    Pump(std::max(lastOutput_, sent_) + quiet);
  }
  return output_.size() > sentAt_ ? lastOutput_ - sent_ : Duration{};
}

Duration TerminalSession::AwaitText(std::string_view text, Duration patience) {
  const TimePoint deadline = sent_ + patience;
  while (!Paints(text)) {
    if (clock_.Now() > deadline) throw std::runtime_error("the screen never shows " + std::string(text));
    Pump(deadline);
  }
  return lastOutput_ - sent_;
}

bool TerminalSession::Paints(std::string_view text) const {
  // Between the letters of one word may stand a change of colour or underline, which this passes over.
  std::string letters;
  const std::string_view painted = PaintedSinceSend();
  for (std::size_t at = 0; at < painted.size(); ++at) {
    if (painted[at] != '\x1b') {
      letters += painted[at];
    } else if (at + 1 < painted.size() && painted[at + 1] == '[') {
      // Skips the escape and the bracket, then the parameters up to a final byte between 0x40 and
      // 0x7e, which the loop's own step passes. A coloured D followed by a plain "one" is so found
      // as "Done".
      at += 2;
      while (at < painted.size() && (painted[at] < 0x40 || painted[at] > 0x7e)) ++at;
    } else {
      at += 2;  // A charset or keypad sequence of one more byte.
    }
  }
  return letters.find(text) != std::string::npos;
}

void TerminalSession::Rest(Duration duration) {
  const TimePoint until = clock_.Now() + duration;
  while (clock_.Now() < until) Pump(until);
}

TerminalSession::LinkFigures TerminalSession::LinkSince(std::size_t first, Duration answer) const {
  // The index must be below the number of exchanges so far.
  const std::vector<sim::Exchange> exchanges(radio_.Exchanges().begin() + static_cast<std::ptrdiff_t>(first),
                                             radio_.Exchanges().end());
  return {.taken = sent_ + answer - exchangeTimes_.at(first), .onWire = sim::WireTime(exchanges)};
}

void TerminalSession::Pump(TimePoint until) {
  platform::WaitSet wait;
  line_.PrepareWait(wait);
  wait.AddReadable(master_);
  wait.AddDeadline(until);
  wait.Wait(clock_.Now());

  const TimePoint now = clock_.Now();
  line_.Serve(now);
  // Only the exchanges that are new in this round get the present time; earlier ones keep theirs.
  exchangeTimes_.resize(radio_.Exchanges().size(), now);

  std::array<char, 4096> buffer{};
  platform::WaitSet output;
  output.AddReadable(master_);
  while (output.Ready()) {
    const ssize_t count = read(master_, buffer.data(), buffer.size());
    if (count <= 0) throw std::runtime_error("the program has ended");
    output_.append(buffer.data(), static_cast<std::size_t>(count));
    lastOutput_ = clock_.Now();
  }
}

}  // namespace kpt::bench
