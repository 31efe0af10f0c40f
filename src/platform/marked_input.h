#pragma once

#include <deque>
#include <string_view>

#include "platform/serial_port.h"

namespace kpt::platform {

// A serial input queue fed by a driver that marks line errors: FF 00 x is a damaged byte x, and FF FF a sound FF.
class MarkedInput {
 public:
  void Add(std::string_view marked);
  bool Empty() const { return queue_.empty(); }
  SerialInput Take();

 private:
  enum class State { Plain, AfterMark, Damaged };

  State state_ = State::Plain;
  std::deque<SerialInput> queue_;
};

}  // namespace kpt::platform
