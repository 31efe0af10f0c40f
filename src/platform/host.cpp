/*
 * Answers each Host call on the real machine, for the most part by handing it to a platform
 * function of the same purpose. The host itself keeps just what must last as long as it does: the
 * start directory, the heap gauge and two ignored signals.
 */
#include "platform/host.h"

#include "platform/environment.h"
#include "platform/heap.h"
#include "platform/process.h"
#include "platform/serial_device.h"
#include "platform/signal_action.h"

namespace kpt::platform {
namespace {

class SystemHost final : public Host {
 public:
  std::string StartDirectory() const override { return startDirectory_; }
  std::string ProgramFile(std::string_view extension) const override { return ExecutablePath().append(extension); }

  std::vector<Drive> Drives() const override {
    return AssignDrives(startDirectory_, MountedMedia("/proc/self/mounts"), EnvironmentVariable("HOME"));
  }

  DirectoryListing ListDirectory(const std::string& path) const override { return platform::ListDirectory(path); }

  ReplaceResult ReplaceFile(const std::string& path, std::string_view bytes) override {
    return platform::ReplaceFile(path, bytes);
  }

  OpenedSerialPort OpenSerialPort(int comPort) override {
    // A number without a device answers InvalidPort at once, with no port and no attempt to open
    // anything.
    const std::optional<std::string> device = ComPortDevice(comPort);
    return device ? OpenSerialDevice(*device) : OpenedSerialPort{.result = SerialResult::InvalidPort};
  }

  int MouseComPort() const override { return ComPortOf("/dev/mouse"); }
  char RadioAcknowledgement() const override { return platform::RadioAcknowledgement(); }
  std::unique_ptr<Printer> OpenPrinter(int port) override { return OpenPrinterAt(PrinterDestination(port)); }
  std::uint32_t FreeHeap() const override { return heap_.Free(); }
  std::error_code RunShell() override { return platform::RunShell(); }

 private:
  // Read once at construction, so Drives and StartDirectory agree for the life of the host.
  std::string startDirectory_ = CurrentDirectory();
  HeapGauge heap_;

  // A printer's pipe without a reader, or a file past its size limit, is to fail the write and not end the program.
  SignalAction brokenPipe_{SIGPIPE, SIG_IGN};
  // By default this signal ends the process. Ignored, it leaves the write to fail with EFBIG,
  // which PathPrinter reports as an I/O error.
  SignalAction fileTooLarge_{SIGXFSZ, SIG_IGN};
};

}  // namespace

std::unique_ptr<Host> MakeSystemHost() { return std::make_unique<SystemHost>(); }

}  // namespace kpt::platform
