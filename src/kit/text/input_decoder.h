#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/event.h"
#include "platform/clock.h"

namespace kpt::kit {

struct KeySequence {
  std::string bytes;
  Key key;
};

// Turns the bytes from a terminal into key and mouse events, however they are split, and drops what it does not know.
// Terminal descriptions seldom list keys with modifiers, so the notation of xterm is understood under every name.
class InputDecoder {
 public:
  // The terminal's own sequences take precedence.
  explicit InputDecoder(std::vector<KeySequence> ownSequences) : ownSequences_(std::move(ownSequences)) {}

  void Add(std::string_view bytes, platform::TimePoint now);
  std::optional<Event> Next(platform::TimePoint now);

  // When Next() is worth calling even if no more bytes come.
  std::optional<platform::TimePoint> Deadline() const;

 private:
  std::vector<KeySequence> ownSequences_;
  std::string pending_;
  platform::TimePoint lastArrival_;
  platform::Duration patience_{};  // How long the rest of an unfinished sequence is waited for.
};

}  // namespace kpt::kit
