#pragma once

#include <cstdint>

namespace kpt::platform {

// Tells how much the process may still allocate, at the cost of one subtraction.
class HeapGauge {
 public:
  HeapGauge();

  // Starts at what memory and limits allow, but no higher than 32 bits hold, and follows every new and delete.
  std::uint32_t Free() const;

 private:
  std::uint64_t capacity_;
};

}  // namespace kpt::platform
