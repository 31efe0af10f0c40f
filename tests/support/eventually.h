#pragma once

#include <chrono>
#include <thread>

namespace kpt::test {

// Waits for something that another process brings about. The patience is for loaded machines and costs only a failure.
template <typename Condition>
[[nodiscard]] bool Eventually(Condition condition) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

}  // namespace kpt::test
