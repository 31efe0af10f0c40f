#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "simulated_radio/radio.h"

namespace kpt::sim {

enum class Pace { Instant, Baud4800 };

// A start bit, eight data bits and a stop bit at 4800 baud, rounded up.
constexpr std::chrono::nanoseconds ByteTime{2'083'334};

// The time that these exchanges take on the wire, with no pause between them.
std::chrono::nanoseconds WireTime(const std::vector<Exchange>& exchanges);

// The cable to a radio: it holds each byte of a reply back until the request and the bytes before it have passed.
class Cable {
 public:
  Cable(Radio& radio, Pace pace);

  void Send(std::string_view bytes, platform::TimePoint now);
  // Hands over the bytes that have arrived by now.
  std::string TakeArrived(platform::TimePoint now);
  std::optional<platform::TimePoint> NextArrival() const;
  bool IsDead() const { return radio_.HasHungUp(); }

 private:
  struct TravellingByte {
    char value;
    platform::TimePoint arrival;
  };

  Radio& radio_;
  std::chrono::nanoseconds byteTime_;
  platform::TimePoint sentUntil_;
  std::deque<TravellingByte> reply_;
};

}  // namespace kpt::sim
