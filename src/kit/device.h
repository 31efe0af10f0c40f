#pragma once

#include "kit/event.h"
#include "platform/wait.h"

namespace kpt::kit {

// Tells devices apart. The program names its own: `inline constexpr kit::DeviceType PrinterDevice{80};`
enum class DeviceType : int {};

// Something that works between events, such as a serial link or a spooler, and reports by posting events.
class Device {
 public:
  explicit Device(DeviceType type) : type_(type) {}
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  virtual ~Device() = default;

  DeviceType Type() const { return type_; }

  // Takes a command sent through the event manager.
  virtual Reply Event(const kit::Event& event) = 0;
  // Does whatever is due, without blocking. Called before every event is taken and after every sleep.
  virtual void Poll() = 0;
  // Adds what should end the coming sleep. An idle device adds nothing.
  virtual void PrepareWait(platform::WaitSet& wait) const = 0;

 private:
  DeviceType type_;
};

}  // namespace kpt::kit
