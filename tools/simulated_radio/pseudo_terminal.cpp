#include "simulated_radio/pseudo_terminal.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace kpt::sim {
namespace {

constexpr int OpenFlags = O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;

int Checked(int result) {
  if (result < 0) throw std::system_error(errno, std::generic_category(), "cannot make a pseudo-terminal");
  return result;
}

std::string ReadWaiting(const platform::Descriptor& source) {
  std::array<char, 4096> buffer{};
  const ssize_t count = read(source.Number(), buffer.data(), buffer.size());
  return {buffer.data(), count > 0 ? static_cast<std::size_t>(count) : 0};
}

}  // namespace

PseudoTerminal::PseudoTerminal(Radio& radio, Pace pace)
    : cable_(radio, pace),
      radioEnd_(Checked(posix_openpt(OpenFlags))),
      closings_(Checked(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))) {
  Checked(grantpt(radioEnd_.Number()));
  Checked(unlockpt(radioEnd_.Number()));
  path_ = ptsname(radioEnd_.Number());
  device_ = platform::Descriptor(Checked(open(path_.c_str(), OpenFlags)));
  Checked(inotify_add_watch(closings_.Number(), path_.c_str(), IN_CLOSE));

  termios settings{};
  Checked(tcgetattr(device_.Number(), &settings));
  cfmakeraw(&settings);
  Checked(tcsetattr(device_.Number(), TCSANOW, &settings));
}

void PseudoTerminal::Serve(platform::TimePoint now) {
  if (cable_.IsDead()) return;

  // A real port forgets its exclusive use when its user dies; a pseudo-terminal has to be told.
  if (!ReadWaiting(closings_).empty()) ioctl(device_.Number(), TIOCNXCL);

  cable_.Send(ReadWaiting(radioEnd_), now);
  unsent_ += cable_.TakeArrived(now);
  if (!unsent_.empty()) {
    const ssize_t count = write(radioEnd_.Number(), unsent_.data(), unsent_.size());
    if (count > 0) unsent_.erase(0, static_cast<std::size_t>(count));
  }
  if (cable_.IsDead()) radioEnd_ = {};
}

void PseudoTerminal::PrepareWait(platform::WaitSet& wait) const {
  if (cable_.IsDead()) return;
  wait.AddReadable(radioEnd_.Number());
  wait.AddReadable(closings_.Number());
  if (!unsent_.empty()) wait.AddWritable(radioEnd_.Number());
  if (const auto arrival = cable_.NextArrival()) wait.AddDeadline(*arrival);
}

}  // namespace kpt::sim
