#pragma once

#include <optional>
#include <vector>

#include "platform/clock.h"

namespace kpt::platform {

// The things that may end one sleep: descriptors, and the earliest of any number of deadlines.
class WaitSet {
 public:
  // A negative descriptor is ignored.
  void AddReadable(int descriptor) { readable_.push_back(descriptor); }
  void AddWritable(int descriptor) { writable_.push_back(descriptor); }
  void AddDeadline(TimePoint deadline);

  std::optional<TimePoint> Deadline() const { return deadline_; }

  // Sleeps until a descriptor is ready or hung up, a signal arrives or the deadline passes. True for a descriptor.
  bool Wait(TimePoint now) const;
  // Whether a descriptor is ready within `patience`, whatever the deadline.
  bool Ready(Duration patience = {}) const { return Poll(patience); }

 private:
  bool Poll(std::optional<Duration> timeout) const;

  std::vector<int> readable_;
  std::vector<int> writable_;
  std::optional<TimePoint> deadline_;
};

}  // namespace kpt::platform
