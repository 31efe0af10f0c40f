#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/host.h"
#include "platform/text.h"

namespace kpt {

// Keeps the figures of the heap report with which every run ends.
class HeapWatch {
 public:
  explicit HeapWatch(const platform::Host& host) : host_(host), atStart_(host.FreeHeap()), smallest_(atStart_) {}

  std::uint32_t AtStart() const { return atStart_; }
  void Measure() { smallest_ = std::min(smallest_, host_.FreeHeap()); }

  std::string Report() const {
    return Format("Smallest Heap %u\nHeap at start %u\nHeap at end   %u\n", smallest_, atStart_, host_.FreeHeap());
  }

 private:
  const platform::Host& host_;
  std::uint32_t atStart_;
  std::uint32_t smallest_;
};

}  // namespace kpt
