#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/descriptor.h"
#include "platform/process.h"
#include "platform/wait.h"

namespace kpt::sim {

// Decides when kpt-radio-sim ends: with the command that it has started, or else when it is told to terminate.
class Lifetime {
 public:
  Lifetime();

  // Throws std::system_error when the command cannot be started.
  void Start(const std::vector<std::string>& command);

  // Empty while the radio is still needed.
  std::optional<int> ExitStatus();
  void PrepareWait(platform::WaitSet& wait) const { wait.AddReadable(signals_.Number()); }

 private:
  platform::Descriptor signals_;
  std::optional<platform::Process> command_;
};

}  // namespace kpt::sim
