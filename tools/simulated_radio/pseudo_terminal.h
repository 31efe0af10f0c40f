#pragma once

#include <string>

#include "platform/descriptor.h"
#include "platform/wait.h"
#include "simulated_radio/cable.h"

namespace kpt::sim {

// A device that programs open like a serial port, with a radio at its other end.
class PseudoTerminal {
 public:
  // Throws std::system_error when the host has none to give.
  PseudoTerminal(Radio& radio, Pace pace);

  const std::string& Path() const { return path_; }

  // Moves the bytes that are due in either direction, without blocking.
  void Serve(platform::TimePoint now);
  void PrepareWait(platform::WaitSet& wait) const;

 private:
  Cable cable_;
  platform::Descriptor radioEnd_;
  platform::Descriptor device_;  // Held open, or the radio's end would report a hang-up between two users.
  platform::Descriptor closings_;
  std::string path_;
  std::string unsent_;
};

}  // namespace kpt::sim
