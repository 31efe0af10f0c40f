#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "kit/device.h"
#include "kit/display.h"
#include "platform/clock.h"

namespace kpt::kit {

// The queue of events, fed by the display, the devices and the program. Input is read only when the queue is empty,
// so whatever one key sets off is over before the next key counts.
class EventManager {
 public:
  EventManager(Display& display, const platform::Clock& clock) : display_(display), clock_(clock) {}
  EventManager(const EventManager&) = delete;
  EventManager& operator=(const EventManager&) = delete;
  ~EventManager();

  template <class T>
  T& Add(std::unique_ptr<T> device) {
    T& added = *device;
    devices_.push_back(std::move(device));
    return added;
  }

  // Hands the event at once to the device of that type, and gives its answer.
  Reply Send(DeviceType type, const Event& event);

  void Post(Event event) { queue_.push_back(std::move(event)); }
  void Post(EventCode code) { Post({.code = code}); }

  // The next event. While there is none, has the screen painted and sleeps.
  Event Get();
  // The next event, after asking the display and the devices once.
  std::optional<Event> TryGet();

  // Once ev::Exit has been taken, Get() answers nothing else, so that nested loops end one after the other.
  bool Exiting() const { return exiting_; }
  void BeginExit() { exiting_ = true; }

  platform::TimePoint Now() const { return clock_.Now(); }
  void SetPaintHook(std::function<void()> paint) { paint_ = std::move(paint); }

 private:
  void Paint();
  void Sleep();

  Display& display_;
  const platform::Clock& clock_;
  std::deque<Event> queue_;
  std::vector<std::unique_ptr<Device>> devices_;
  std::function<void()> paint_;
  platform::TimePoint busySince_ = clock_.Now();
  bool exiting_ = false;
};

}  // namespace kpt::kit
