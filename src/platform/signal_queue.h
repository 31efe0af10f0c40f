#pragma once

#include <csignal>
#include <initializer_list>
#include <optional>

#include "platform/descriptor.h"
#include "platform/wait.h"

namespace kpt::platform {

// For as long as it lives, these signals wait their turn like any other input.
class SignalQueue {
 public:
  SignalQueue(std::initializer_list<int> signals);
  SignalQueue(const SignalQueue&) = delete;
  SignalQueue& operator=(const SignalQueue&) = delete;
  ~SignalQueue();

  std::optional<int> Take();
  void PrepareWait(WaitSet& wait) const { wait.AddReadable(queue_.Number()); }

 private:
  sigset_t previousMask_{};
  Descriptor queue_;
};

}  // namespace kpt::platform
