/*
 * Plays the machine for a test: files are real but live in a scratch directory, printers are
 * records in memory, and serial ports come from a function the test sets. Listing and replacing
 * files go through CheckBounds first and then to the real platform functions, with failures added
 * where a member asks for them.
 */
#include "support/fake_host.h"

#include <utility>

#include "platform/paths.h"

namespace kpt::test {
namespace {

// The port only points to a printer owned by the host, so the host must outlive it. Null means
// that no printer is there.
class FakePrinterPort final : public platform::Printer {
 public:
  explicit FakePrinterPort(FakePrinter* printer) : printer_(printer) {}

  platform::PrinterStatus Status() override { return printer_ ? printer_->status : NothingThere; }

  std::size_t Write(std::string_view bytes) override {
    // This check also keeps a null printer_ from the lines below, so NothingThere must never count
    // as ready.
    if (!Status().Ready()) return 0;
    // With a limit of 5, "second" is taken as "secon" and 5 is returned; the caller has to send
    // the rest.
    const std::string_view taken = bytes.substr(0, printer_->mostBytesPerWrite);
    printer_->unfinishedJob += taken;
    return taken.size();
  }

  void EndJob(std::string_view title) override {
    if (!printer_) return;
    printer_->jobs.push_back(std::exchange(printer_->unfinishedJob, {}));
    printer_->jobTitles.emplace_back(title);
  }

 private:
  static constexpr platform::PrinterStatus NothingThere{.selected = false};

  FakePrinter* printer_;
};

}  // namespace

platform::DirectoryListing FakeHost::ListDirectory(const std::string& path) const {
  if (const std::error_code error = CheckBounds(path)) return {.error = error};
  const auto unreadable = unreadableDirectories.find(path);
  if (unreadable != unreadableDirectories.end()) return {.error = unreadable->second};
  return platform::ListDirectory(path);
}

platform::ReplaceResult FakeHost::ReplaceFile(const std::string& path, std::string_view bytes) {
  if (const std::error_code error = CheckBounds(path)) return {.error = error};
  return platform::ReplaceFile(path, bytes, [this](platform::ReplaceStep step) {
    // While failingReplaceStep is empty it equals no step, so nothing fails.
    return step == failingReplaceStep ? std::make_error_code(std::errc::io_error) : std::error_code();
  });
}

platform::OpenedSerialPort FakeHost::OpenSerialPort(int comPort) {
  if (!openSerialPort) return {.result = platform::SerialResult::NotFound};
  return openSerialPort(comPort);
}

std::unique_ptr<platform::Printer> FakeHost::OpenPrinter(int port) {
  const bool exists = port >= 0 && port < std::ssize(printers);
  return std::make_unique<FakePrinterPort>(exists ? &printers[port] : nullptr);
}

std::error_code FakeHost::RunShell() {
  ++shellRuns;
  return shellError;
}

std::error_code FakeHost::CheckBounds(const std::string& path) const {
  // The added slashes keep a neighbour such as /tmp/ab from passing as part of /tmp/a, and let the
  // directory itself pass. Only a normal path counts, since one with ".." could lead outside.
  const bool inside = path == platform::NormalPath(path) && (path + '/').starts_with(directory.Path() + '/');
  return inside || !confined ? std::error_code() : std::make_error_code(std::errc::permission_denied);
}

}  // namespace kpt::test
