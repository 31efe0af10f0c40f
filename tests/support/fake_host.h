#pragma once

#include <array>
#include <functional>
#include <limits>
#include <map>
#include <optional>

#include "platform/host.h"
#include "platform/serial_device.h"
#include "support/scratch_directory.h"

namespace kpt::test {

// How the printer on one port behaves, and what it has been given.
struct FakePrinter {
  platform::PrinterStatus status;
  std::size_t mostBytesPerWrite = std::numeric_limits<std::size_t>::max();
  std::string unfinishedJob;
  std::vector<std::string> jobs;
  std::vector<std::string> jobTitles;  // Of each of the jobs.
};

// A machine whose parts are public members for a test to set and inspect. Its files are real, in a scratch directory.
class FakeHost : public platform::Host {
 public:
  ScratchDirectory directory;                         // The start directory.
  std::string program = directory.PathOf("program");  // The executable, beside which its files are sought.
  std::vector<platform::Drive> drives = platform::AssignDrives(directory.Path(), {}, std::nullopt);
  std::map<std::string, std::error_code> unreadableDirectories;
  std::optional<platform::ReplaceStep> failingReplaceStep;
  bool confined = false;  // Nothing outside the start directory can be listed or written.

  std::function<platform::OpenedSerialPort(int comPort)> openSerialPort;  // Without it no port is found.
  int mouseComPort = 0;
  char radioAcknowledgement = platform::DefaultRadioAcknowledgement;

  std::array<FakePrinter, 3> printers;
  std::uint32_t freeHeap = 100'000'000;
  std::error_code shellError;
  int shellRuns = 0;

  std::string StartDirectory() const override { return directory.Path(); }
  std::string ProgramFile(std::string_view extension) const override { return program + std::string(extension); }
  std::vector<platform::Drive> Drives() const override { return drives; }
  platform::DirectoryListing ListDirectory(const std::string& path) const override;
  platform::ReplaceResult ReplaceFile(const std::string& path, std::string_view bytes) override;
  platform::OpenedSerialPort OpenSerialPort(int comPort) override;
  int MouseComPort() const override { return mouseComPort; }
  char RadioAcknowledgement() const override { return radioAcknowledgement; }
  std::unique_ptr<platform::Printer> OpenPrinter(int port) override;
  std::uint32_t FreeHeap() const override { return freeHeap; }
  std::error_code RunShell() override;

 private:
  std::error_code CheckBounds(const std::string& path) const;
};

// For tests that fail each step in turn.
inline constexpr std::array AllReplaceSteps{platform::ReplaceStep::Create,   platform::ReplaceStep::Write,
                                            platform::ReplaceStep::KeepMode, platform::ReplaceStep::Sync,
                                            platform::ReplaceStep::Close,    platform::ReplaceStep::Rename};

}  // namespace kpt::test
