#include "simulated_radio/in_process_port.h"

namespace kpt::sim {
namespace {

using platform::SerialResult;

class InProcessPort final : public platform::SerialPort {
 public:
  InProcessPort(Radio& radio, const platform::Clock& clock, Pace pace) : cable_(radio, pace), clock_(clock) {}

  platform::SerialInput Read() override {
    if (!HasInput()) return {.result = SerialResult::InputQueueEmpty};
    if (input_.empty()) return {.result = SerialResult::NotOpen};
    const char byte = input_.front();
    input_.erase(0, 1);
    return {.byte = byte};
  }

  SerialResult Write(std::string_view bytes) override {
    if (bytes.size() > QueueSize) return SerialResult::OutputQueueFull;
    const SerialResult result = State();
    cable_.Send(bytes, clock_.Now());
    return result;
  }

  SerialResult DiscardInput() override {
    cable_.TakeArrived(clock_.Now());
    input_.clear();
    return State();
  }

  bool HasInput() override {
    input_ += cable_.TakeArrived(clock_.Now());
    return !input_.empty() || cable_.IsDead();
  }

  void PrepareWait(platform::WaitSet& wait) override {
    SerialPort::PrepareWait(wait);
    if (const auto arrival = cable_.NextArrival()) wait.AddDeadline(*arrival);
  }

 private:
  SerialResult State() const { return cable_.IsDead() ? SerialResult::NotOpen : SerialResult::Ok; }

  Cable cable_;
  const platform::Clock& clock_;
  std::string input_;
};

}  // namespace

platform::OpenedSerialPort OpenPort(Radio& radio, const platform::Clock& clock, Pace pace) {
  if (radio.HasHungUp()) return {.result = SerialResult::NotFound};
  return {.port = std::make_unique<InProcessPort>(radio, clock, pace)};
}

}  // namespace kpt::sim
