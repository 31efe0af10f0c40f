/*
 * Takes events out of one queue, one at a time. TryGet() tops the queue up and polls the devices;
 * when nothing comes of it, Get() paints, sleeps on a wait set filled by the display and the
 * devices, and tries again. Taking ev::Exit sets a flag that ends every later Get() at once.
 */
#include "kit/event_manager.h"

#include <algorithm>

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
      // The event in hand has not been handled yet, so this picture shows the state before it.
      if (Now() - busySince_ >= PaintInterval) Paint();
      return std::move(*event);
    }
    // A wake-up that brings no event goes back to sleep without another painting.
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
  if (queue_.empty()) return std::nullopt;
  Event event = std::move(queue_.front());
  queue_.pop_front();
  if (event.code == ev::Exit) BeginExit();
  return event;
}

Reply EventManager::Send(DeviceType type, const Event& event) {
  const auto device = std::ranges::find(devices_, type, &Device::Type);
  return device == devices_.end() ? Reply::Ignored : (*device)->Event(event);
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
