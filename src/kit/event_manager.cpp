#include "kit/event_manager.h"

namespace kpt::kit {
namespace {

// How long an unbroken run of events may keep the screen waiting.
constexpr std::chrono::milliseconds PaintInterval{40};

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
    if (auto input = display_.ReadInput()) Post(std::move(*input));
  }
  for (const auto& device : devices_) device->Poll();
  return TakeQueued();
}

std::optional<Event> EventManager::TakeQueued() {
  if (queue_.empty()) return std::nullopt;
  if (queue_.front().code == ev::Exit) BeginExit();
  Event first = std::move(queue_.front());
  queue_.pop_front();
  return first;
}

Reply EventManager::SendTo(std::optional<DeviceType> type, const Event& event) {
  Reply result = Reply::Ignored;
  for (const auto& device : devices_) {
    if (type && device->Type() != *type) continue;
    if (const Reply reply = device->Event(event); reply != Reply::Ignored) result = reply;
  }
  return result;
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
