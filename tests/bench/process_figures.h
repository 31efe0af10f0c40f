// What the kernel counts of a running process.
#pragma once

#include <chrono>
#include <cstdint>

namespace kpt::bench {

struct ProcessFigures {
  std::int64_t wakeUps = 0;              // Context switches of all its threads, voluntary or not.
  std::chrono::milliseconds cpuTime{0};  // User and system time.
  std::int64_t peakKiB = 0;              // The largest resident set so far.
};

ProcessFigures Measure(int processId);

}  // namespace kpt::bench
