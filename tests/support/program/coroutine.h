#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace kpt::test {

// A function that can stop in the middle of nested calls, and go on later. It has a thread of its own, but never runs
// at the same time as its owner, who must let it finish.
class Coroutine {
 public:
  explicit Coroutine(std::function<void()> body);

  // For the owner: runs the body until it yields or ends. What it throws comes out here.
  void Resume();
  bool Finished() const { return finished_; }

  // For the body.
  void Yield() { PassTo(Side::Owner); }

 private:
  enum class Side { Owner, Body };

  void PassTo(Side other);
  void Give(Side side);
  void Await(Side side);

  std::mutex mutex_;
  std::condition_variable changed_;
  Side turn_ = Side::Owner;
  bool finished_ = false;
  std::exception_ptr thrown_;
  std::jthread thread_;
};

}  // namespace kpt::test
