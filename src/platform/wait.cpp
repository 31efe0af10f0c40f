#include "platform/wait.h"

#include <poll.h>

#include <algorithm>
#include <limits>

namespace kpt::platform {
namespace {

constexpr int Forever = -1;

// Rounds up, so that a sleeper never wakes just short of its deadline and spins.
int Milliseconds(Duration timeout) {
  const long long count = std::chrono::ceil<std::chrono::milliseconds>(timeout).count();
  return static_cast<int>(std::clamp<long long>(count, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void WaitSet::AddDeadline(TimePoint deadline) { deadline_ = std::min(deadline_.value_or(deadline), deadline); }

bool WaitSet::Wait(TimePoint now) const { return deadline_ ? Poll(*deadline_ - now) : Poll(std::nullopt); }

bool WaitSet::Poll(std::optional<Duration> timeout) const {
  std::vector<pollfd> watched;
  watched.reserve(readable_.size() + writable_.size());
  for (const int descriptor : readable_) watched.push_back({.fd = descriptor, .events = POLLIN});
  for (const int descriptor : writable_) watched.push_back({.fd = descriptor, .events = POLLOUT});
  return ::poll(watched.data(), watched.size(), timeout ? Milliseconds(*timeout) : Forever) > 0;
}

}  // namespace kpt::platform
