#include "simulated_radio/cable.h"

#include <algorithm>

namespace kpt::sim {

std::chrono::nanoseconds WireTime(const std::vector<Exchange>& exchanges) {
  std::chrono::nanoseconds time{};
  for (const Exchange& exchange : exchanges) {
    time += ByteTime * (std::ssize(exchange.request) + std::ssize(exchange.reply));
  }
  return time;
}

Cable::Cable(Radio& radio, Pace pace)
    : radio_(radio), byteTime_(pace == Pace::Baud4800 ? ByteTime : std::chrono::nanoseconds::zero()) {}

void Cable::Send(std::string_view bytes, platform::TimePoint now) {
  sentUntil_ = std::max(sentUntil_, now) + byteTime_ * std::ssize(bytes);
  platform::TimePoint arrival = reply_.empty() ? sentUntil_ : std::max(sentUntil_, reply_.back().arrival);
  for (const char byte : radio_.Receive(bytes)) {
    arrival += byteTime_;
    reply_.push_back({byte, arrival});
  }
}

std::string Cable::TakeArrived(platform::TimePoint now) {
  std::string bytes;
  for (; !reply_.empty() && reply_.front().arrival <= now; reply_.pop_front()) bytes += reply_.front().value;
  return bytes;
}

std::optional<platform::TimePoint> Cable::NextArrival() const {
  if (reply_.empty()) return std::nullopt;
  return reply_.front().arrival;
}

}  // namespace kpt::sim
