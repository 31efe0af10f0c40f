#include "kit/text/terminal_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <tuple>

namespace kpt::kit {
namespace {

constexpr std::size_t HandlerStackSize = 64 * 1024;

// A signal handler can reach nothing but globals.
constinit std::atomic<int> signalPipe{-1};
constinit std::atomic<const TerminalRescue*> currentRescue{nullptr};

void Keep(int signal) {
  const int interruptedError = errno;
  const char number = static_cast<char>(signal);
  std::ignore = write(signalPipe, &number, 1);
  errno = interruptedError;
}

void Rescue() {
  if (const TerminalRescue* rescue = currentRescue.exchange(nullptr)) {
    std::ignore = write(rescue->descriptor, rescue->bytes.data(), rescue->bytes.size());
    tcsetattr(rescue->descriptor, TCSANOW, &rescue->settings);
  }
}

void RescueAndDie(int signal) {
  Rescue();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

TerminalSignals::TerminalSignals() : handlerStack_(HandlerStackSize, '\0') {
  std::array<int, 2> ends{-1, -1};
  std::ignore = pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK);
  readEnd_ = platform::Descriptor(ends[0]);
  writeEnd_ = platform::Descriptor(ends[1]);
  signalPipe = writeEnd_.Number();

  const stack_t stack{.ss_sp = handlerStack_.data(), .ss_size = handlerStack_.size()};
  sigaltstack(&stack, &previousStack_);
  for (const int signal : {SIGTERM, SIGHUP, SIGWINCH, SIGTSTP, SIGCONT}) actions_.emplace_back(signal, Keep);
  for (const int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP, SIGINT, SIGQUIT}) {
    actions_.emplace_back(signal, RescueAndDie);
  }
  std::atexit(Rescue);
}

TerminalSignals::~TerminalSignals() {
  actions_.clear();
  sigaltstack(&previousStack_, nullptr);
}

void TerminalSignals::SetRescue(const TerminalRescue* rescue) { currentRescue = rescue; }

std::optional<int> TerminalSignals::Take() {
  char number = 0;
  if (read(readEnd_.Number(), &number, 1) != 1) return std::nullopt;
  return number;
}

}  // namespace kpt::kit
