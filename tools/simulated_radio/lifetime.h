#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/process.h"
#include "platform/signal_queue.h"

namespace kpt::sim {

// Decides when kpt-radio-sim ends: with the command that it has started, or else when it is told to terminate.
class Lifetime {
 public:
  // Throws std::system_error when the command cannot be started.
  void Start(const std::vector<std::string>& command);

  // Empty while the radio is still needed.
  std::optional<int> ExitStatus();
  void PrepareWait(platform::WaitSet& wait) const { signals_.PrepareWait(wait); }

 private:
  platform::SignalQueue signals_{SIGCHLD, SIGHUP, SIGINT, SIGQUIT, SIGTERM};
  std::optional<platform::Process> command_;
};

}  // namespace kpt::sim
