#include "platform/wait.h"

#include <poll.h>

#include <algorithm>
#include <ctime>

namespace kpt::platform {
namespace {

// To the nanosecond: a sleeper never wakes short of its deadline, and never a millisecond after it, which at 4800 baud
// would be half a byte's time lost at every reply.
timespec TimeSpec(Duration timeout) {
  const auto nanoseconds = std::max(std::chrono::ceil<std::chrono::nanoseconds>(timeout), std::chrono::nanoseconds{});
  const auto seconds = std::chrono::floor<std::chrono::seconds>(nanoseconds);
  return {.tv_sec = static_cast<std::time_t>(seconds.count()), .tv_nsec = (nanoseconds - seconds).count()};
}

}  // namespace

void WaitSet::AddDeadline(TimePoint deadline) { deadline_ = std::min(deadline_.value_or(deadline), deadline); }

bool WaitSet::Wait(TimePoint now) const { return deadline_ ? Poll(*deadline_ - now) : Poll(std::nullopt); }

bool WaitSet::Poll(std::optional<Duration> timeout) const {
  std::vector<pollfd> watched;
  watched.reserve(readable_.size() + writable_.size());
  for (const int descriptor : readable_) watched.push_back({.fd = descriptor, .events = POLLIN});
  for (const int descriptor : writable_) watched.push_back({.fd = descriptor, .events = POLLOUT});
  if (!timeout) return ::ppoll(watched.data(), watched.size(), nullptr, nullptr) > 0;
  const timespec limit = TimeSpec(*timeout);
  return ::ppoll(watched.data(), watched.size(), &limit, nullptr) > 0;
}

}  // namespace kpt::platform
