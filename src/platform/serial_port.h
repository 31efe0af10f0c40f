#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/wait.h"

namespace kpt::platform {

// The numbers are those of the link's error table.
enum class SerialResult {
  Ok = 0,
  InvalidPort = 2,  // Not a serial port, or not one that this user may open.
  NotOpen = 3,      // Unplugged or hung up since it was opened.
  NotFound = 6,
  OutputQueueFull = 7,
  AlreadyOpened = 9,
  InputQueueEmpty = 10,
  LineError = 102,  // Framing, parity or break.
  InternalError = 255,
};

struct SerialInput {
  SerialResult result = SerialResult::Ok;
  char byte = 0;
};

// An open line to a radio: 4800 baud, 8N1, raw. No call ever waits.
class SerialPort {
 public:
  static constexpr std::size_t QueueSize = 4096;

  virtual ~SerialPort() = default;

  // The next byte, or InputQueueEmpty. Like Write and HasInput, it also moves queued output on to the line.
  virtual SerialInput Read() = 0;

  // Queues all of the bytes or none.
  virtual SerialResult Write(std::string_view bytes) = 0;

  virtual SerialResult DiscardInput() = 0;

  // Whether Read has a byte or an error to give. Ask before sleeping: such input may not show on the descriptor.
  virtual bool HasInput() = 0;

  // Whether a sleeper should also wake when the descriptor can be written.
  virtual bool HasQueuedOutput() const { return false; }

  // What to sleep on; negative when there is nothing, as after a hang-up or for a radio inside the process.
  virtual int PollDescriptor() const { return -1; }

  // Adds all that should end the sleep of one who awaits a reply. Use this rather than the three above: a radio inside
  // the process has no descriptor, and names the time of its next byte instead.
  virtual void PrepareWait(WaitSet& wait) {
    if (HasInput()) wait.AddDeadline(TimePoint{});
    wait.AddReadable(PollDescriptor());
    if (HasQueuedOutput()) wait.AddWritable(PollDescriptor());
  }
};

// The port is there exactly when the result is Ok.
struct OpenedSerialPort {
  SerialResult result = SerialResult::Ok;
  std::unique_ptr<SerialPort> port;
};

}  // namespace kpt::platform
