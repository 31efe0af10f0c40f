#include "simulated_radio/lifetime.h"

#include <cstdlib>
#include <system_error>

namespace kpt::sim {

void Lifetime::Start(const std::vector<std::string>& command) {
  const platform::Descriptor inherited;
  const std::error_code error = command_.emplace(command, inherited, inherited).StartError();
  if (error) throw std::system_error(error, "cannot run " + command.front());
}

std::optional<int> Lifetime::ExitStatus() {
  while (const auto signal = signals_.Take()) {
    if (!command_) return EXIT_SUCCESS;
    // The keyboard's signals reach the command by themselves.
    if (*signal == SIGHUP || *signal == SIGTERM) command_->Signal(*signal);
  }
  return command_ ? command_->ExitStatus() : std::nullopt;
}

}  // namespace kpt::sim
