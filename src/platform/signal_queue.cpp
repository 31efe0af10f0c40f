/*
 * Holds back chosen signals and hands them out one by one on request, without waiting.
 */
#include "platform/signal_queue.h"

#include <sys/signalfd.h>
#include <unistd.h>

namespace kpt::platform {

SignalQueue::SignalQueue(std::initializer_list<int> signals) {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : signals) sigaddset(&set, signal);
  sigprocmask(SIG_BLOCK, &set, &previousMask_);
  // Blocking comes first: an unblocked signal would still be delivered the ordinary way, not kept
  // for the descriptor.
  queue_ = Descriptor(signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC));
}

SignalQueue::~SignalQueue() { sigprocmask(SIG_SETMASK, &previousMask_, nullptr); }

std::optional<int> SignalQueue::Take() {
  signalfd_siginfo received{};
  if (read(queue_.Number(), &received, sizeof received) <= 0) return std::nullopt;
  return static_cast<int>(received.ssi_signo);
}

}  // namespace kpt::platform
