/*
 * Turns the driver's marked bytes into queued results, one byte at a time. The state outlasts each
 * call, so a mark sequence may be split between two reads.
 */
#include "platform/marked_input.h"

namespace kpt::platform {

void MarkedInput::Add(std::string_view marked) {
  constexpr char Mark = '\xFF';
  for (const char byte : marked) {
    if (state_ == State::Plain && byte == Mark) {
      state_ = State::AfterMark;
    } else if (state_ == State::AfterMark && byte != Mark) {
      state_ = State::Damaged;
    } else {
      queue_.push_back({.result = state_ == State::Damaged ? SerialResult::LineError : SerialResult::Ok, .byte = byte});
      state_ = State::Plain;
    }
  }
}

SerialInput MarkedInput::Take() {
  // The queue must not be empty here, so ask Empty first.
  const SerialInput input = queue_.front();
  queue_.pop_front();
  return input;
}

}  // namespace kpt::platform
