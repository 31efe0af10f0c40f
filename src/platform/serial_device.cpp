/*
 * Opens a terminal device as an exclusive serial port and finds the devices behind COM port
 * numbers. SerialDevice works without threads or waiting: what the driver does not take at once
 * stays in output_, and later calls to HasInput, Read or Write send it on. Input passes through
 * MarkedInput, which separates sound bytes from damaged ones. After a hang-up the device is
 * closed, but bytes already received can still be read.
 */
#include "platform/serial_device.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <filesystem>

#include "platform/descriptor.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/marked_input.h"
#include "platform/text.h"

namespace kpt::platform {
namespace {

constexpr int ComPortCount = 2;

// Takes errno from whichever opening step failed: EWOULDBLOCK is a lock held elsewhere, and ENOTTY
// a file that is no terminal.
SerialResult OpenFailure(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENODEV:
    case ENXIO:
    case EIO: return SerialResult::NotFound;
    case EBUSY:
    case EWOULDBLOCK: return SerialResult::AlreadyOpened;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EINVAL:
    case ENOTTY: return SerialResult::InvalidPort;
    default: return SerialResult::InternalError;
  }
}

bool SetLineParameters(int descriptor) {
  termios line{};
  if (tcgetattr(descriptor, &line) != 0) return false;
  // PARMRK makes the driver mark damaged bytes in the way that MarkedInput decodes; the two must
  // change together.
  line.c_iflag = INPCK | PARMRK;
  line.c_oflag = 0;
  line.c_lflag = 0;
  // Eight data bits, no parity and one stop bit. CLOCAL ignores the modem's carrier line, and
  // HUPCL drops the control lines on the last close.
  line.c_cflag = CS8 | CREAD | CLOCAL | HUPCL;
  line.c_cc[VMIN] = 1;  // So that a read of nothing can only mean a hang-up.
  line.c_cc[VTIME] = 0;
  return cfsetspeed(&line, B4800) == 0 && tcsetattr(descriptor, TCSANOW, &line) == 0;
}

bool MustWait() { return errno == EAGAIN || errno == EINTR; }

// A serial port on a terminal device. It lets go of the device at the first sign of a hang-up.
class SerialDevice final : public SerialPort {
 public:
  // From now on the system refuses to open the device again, except for the superuser.
  explicit SerialDevice(Descriptor device) : device_(std::move(device)) { ioctl(device_.Number(), TIOCEXCL); }
  ~SerialDevice() override { Release(); }

  SerialInput Read() override {
    if (!HasInput()) return {.result = SerialResult::InputQueueEmpty};
    // Input without a queued byte means a hang-up, so NotOpen comes only after the last received
    // byte has been read.
    return input_.Empty() ? SerialInput{.result = SerialResult::NotOpen} : input_.Take();
  }

  SerialResult Write(std::string_view bytes) override {
    // A write is queued whole or not at all, so a refused one can be repeated without sending part
    // of it twice.
    if (output_.size() + bytes.size() > QueueSize) return SerialResult::OutputQueueFull;
    output_ += bytes;
    Transmit();
    return State();
  }

  SerialResult DiscardInput() override {
    // This also forgets a half-read mark, which would otherwise be joined to bytes that arrive
    // after the flush.
    input_ = {};
    if (tcflush(device_.Number(), TCIFLUSH) != 0) Release();
    return State();
  }

  bool HasInput() override {
    // Reading also drives output, so a caller has to keep polling until HasQueuedOutput is false.
    Transmit();
    if (input_.Empty()) Receive();
    // A closed device counts as input, so that the caller goes on to Read and learns of the
    // hang-up.
    return !input_.Empty() || !device_;
  }

  bool HasQueuedOutput() const override { return !output_.empty(); }
  int PollDescriptor() const override { return device_.Number(); }

 private:
  SerialResult State() const { return device_ ? SerialResult::Ok : SerialResult::NotOpen; }

  void Transmit() {
    if (output_.empty()) return;
    const ssize_t count = write(device_.Number(), output_.data(), output_.size());
    if (count >= 0) {
      // The driver may take only a part, and the rest keeps its order for the next call.
      output_.erase(0, count);
    } else if (!MustWait()) {
      Release();
    }
  }

  void Receive() {
    std::array<char, QueueSize> bytes;
    const ssize_t count = read(device_.Number(), bytes.data(), bytes.size());
    if (count > 0) {
      input_.Add({bytes.data(), static_cast<std::size_t>(count)});
    } else if (count == 0 || !MustWait()) {
      Release();
    }
  }

  void Release() {
    ioctl(device_.Number(), TIOCNXCL);  // A pseudo-terminal would stay exclusive for as long as its other side lives.
    device_.Close();
    // Unsent output is dropped, since it can no longer go anywhere; input_ is left for Read.
    output_.clear();
  }

  Descriptor device_;
  MarkedInput input_;
  std::string output_;
};

}  // namespace

OpenedSerialPort OpenSerialDevice(const std::string& path) {
  // Without O_NONBLOCK the opening itself could wait for a carrier.
  Descriptor device = Descriptor::Open(path, O_RDWR | O_NONBLOCK);
  // The lock comes first, to leave another user's line alone, and unlike TIOCEXCL it also binds the superuser.
  if (!device || flock(device.Number(), LOCK_EX | LOCK_NB) != 0 || !SetLineParameters(device.Number()) ||
      tcflush(device.Number(), TCIFLUSH) != 0) {
    // The conditions above stop at the first failure, so errno belongs to the step that failed.
    return {.result = OpenFailure(errno)};
  }
  return {.port = std::make_unique<SerialDevice>(std::move(device))};
}

std::optional<std::string> ComPortDevice(int comPort) {
  if (comPort < 1 || comPort > ComPortCount) return std::nullopt;
  // For port 1, KPT_COM1 wins if it is set, then /dev/ttyUSB0 if it exists, and else /dev/ttyS0,
  // whether or not that is there.
  if (auto named = EnvironmentVariable(Format("KPT_COM%d", comPort))) return named;
  const std::string adapter = Format("/dev/ttyUSB%d", comPort - 1);
  return Exists(adapter) ? adapter : Format("/dev/ttyS%d", comPort - 1);
}

int ComPortOf(const std::string& path) {
  std::error_code error;
  // Both sides are resolved through their links, so a /dev/mouse that leads to /dev/ttyS0 is found
  // as COM1 if that is its device.
  const std::filesystem::path device = std::filesystem::canonical(path, error);
  if (error) return 0;
  for (int comPort = 1; comPort <= ComPortCount; ++comPort) {
    // A port whose device is missing gives an empty path, which equals no resolved one. The
    // numbers stay within range, so ComPortDevice has a value to dereference.
    if (std::filesystem::canonical(*ComPortDevice(comPort), error) == device) return comPort;
  }
  return 0;
}

char RadioAcknowledgement() {
  const std::string digits = EnvironmentVariable("KPT_RADIO_ACK").value_or("");
  const char* end = digits.data() + digits.size();
  std::uint8_t byte = 0;
  // Exactly two hexadecimal digits count: "15" gives the byte 0x15, while "6", "0x06" or "1G"
  // leave the default.
  const bool valid = digits.size() == 2 && std::from_chars(digits.data(), end, byte, 16).ptr == end;
  return valid ? static_cast<char>(byte) : DefaultRadioAcknowledgement;
}

}  // namespace kpt::platform
