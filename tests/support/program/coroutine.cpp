/*
 * Passes control between two threads through turn_: Give names the side that may run, and Await
 * sleeps until its side is named.
 */
#include "support/program/coroutine.h"

#include <utility>

namespace kpt::test {

Coroutine::Coroutine(std::function<void()> body)
    : thread_([this, run = std::move(body)] {
        // The thread starts with the object but must not touch the body before the first Resume.
        Await(Side::Body);
        try {
          run();
        } catch (...) {
          thrown_ = std::current_exception();
        }
        finished_ = true;
        Give(Side::Owner);
      }) {}

void Coroutine::Resume() {
  if (!finished_) PassTo(Side::Body);
  // The exchange clears thrown_, so a later Resume does not throw it again.
  if (thrown_) std::rethrow_exception(std::exchange(thrown_, nullptr));
}

void Coroutine::PassTo(Side other) {
  Give(other);
  Await(other == Side::Body ? Side::Owner : Side::Body);
}

void Coroutine::Give(Side side) {
  const std::lock_guard lock(mutex_);
  turn_ = side;
  changed_.notify_one();
}

void Coroutine::Await(Side side) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return turn_ == side; });
}

}  // namespace kpt::test
