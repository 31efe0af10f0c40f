#include "kit/event_manager.h"

namespace kpt::kit {
namespace {

// How long an unbroken run of events may keep the screen waiting.
constexpr std::chrono::milliseconds PaintInterval{40};

Event TakeFirst(std::deque<Event>& events) {
  Event first = std::move(events.front());
  events.pop_front();
  return first;
}

}  // namespace

// Later devices may rely on earlier ones.
EventManager::~EventManager() {
  while (!devices_.empty()) devices_.pop_back();
}

Event EventManager::Get() {
  bool painted = false;
  while (!exiting_) {
    if (auto event = TryGet()) {
      if (Now() - busySince_ >= PaintInterval) Paint();
      return std::move(*event);
    }
    if (!painted) Paint();
    painted = true;
    Sleep();
  }
  return {.code = ev::Exit};
}

std::optional<Event> EventManager::TryGet() {
  if (queue_.empty()) {
    if (auto input = NextInput()) Post(std::move(*input));
  }
  for (const auto& device : devices_) device->Poll();
  return TakeQueued();
}

std::optional<Event> EventManager::TakeQueued() {
  if (queue_.empty()) return std::nullopt;
  if (queue_.front().code == ev::Exit) BeginExit();
  return TakeFirst(queue_);
}

Reply EventManager::SendTo(std::optional<DeviceType> type, const Event& event) {
  Reply result = Reply::Ignored;
  for (const auto& device : devices_) {
    if (type && device->Type() != *type) continue;
    if (const Reply reply = device->Event(event); reply != Reply::Ignored) result = reply;
  }
  return result;
}

std::optional<Event> EventManager::NextInput() {
  if (inputEnabled_ && !heldInput_.empty()) return TakeFirst(heldInput_);
  while (auto input = display_.ReadInput()) {
    if (inputEnabled_ || (input->code != ev::Key && input->code != ev::Mouse)) return input;
    heldInput_.push_back(std::move(*input));
  }
  return std::nullopt;
}

void EventManager::Paint() {
  if (paint_) paint_();
  busySince_ = Now();
}

void EventManager::Sleep() {
  platform::WaitSet wait;
  display_.PrepareWait(wait);
  for (const auto& device : devices_) device->PrepareWait(wait);
  display_.Sleep(wait, Now());
  busySince_ = Now();
}

}  // namespace kpt::kit
