#include "simulated_radio/lifetime.h"

#include <sys/signalfd.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <system_error>

namespace kpt::sim {

Lifetime::Lifetime() {
  sigset_t watched;
  sigemptyset(&watched);
  for (const int number : {SIGCHLD, SIGHUP, SIGINT, SIGQUIT, SIGTERM}) sigaddset(&watched, number);
  sigprocmask(SIG_BLOCK, &watched, nullptr);
  signals_ = platform::Descriptor(signalfd(-1, &watched, SFD_NONBLOCK | SFD_CLOEXEC));
}

void Lifetime::Start(const std::vector<std::string>& command) {
  const platform::Descriptor inherited;
  const std::error_code error = command_.emplace(command, inherited, inherited).StartError();
  if (error) throw std::system_error(error, "cannot run " + command.front());
}

std::optional<int> Lifetime::ExitStatus() {
  signalfd_siginfo received{};
  while (read(signals_.Number(), &received, sizeof received) > 0) {
    if (!command_) return EXIT_SUCCESS;
    // The keyboard's signals reach the command by themselves.
    const auto number = static_cast<int>(received.ssi_signo);
    if (number == SIGHUP || number == SIGTERM) command_->Signal(number);
  }
  return command_ ? command_->ExitStatus() : std::nullopt;
}

}  // namespace kpt::sim
