#include "services/dv_printer.h"

#include <utility>

#include "platform/paths.h"
#include "platform/text.h"

namespace kpt {
namespace {

constexpr std::size_t QueueLength = 32;
constexpr std::size_t BytesPerPoll = 128;
constexpr std::chrono::milliseconds RetryInterval{100};

}  // namespace

DV_PRINTER::DV_PRINTER(platform::Host& host, const kit::EventManager& events, int port)
    : Device(PrinterDevice),
      events_(events),
      printer_(host.OpenPrinter(port)),
      programName_(platform::FileNameOf(host.ProgramFile(""))) {}

bool DV_PRINTER::Enqueue(std::string_view title, std::string_view document) {
  if (queue_.size() == QueueLength) {
    overflowed_ = true;
    return true;
  }
  if (!directory_ || directory_->Path().empty()) directory_.emplace();
  const std::string path = directory_->PathOf(Format("%d.prn", ++filesWritten_));
  if (platform::WriteFile(path, document)) {
    platform::RemoveFile(path);
    return false;
  }
  queue_.push_back({path, programName_ + " - " + std::string(title)});
  nextStep_ = events_.Now();
  return true;
}

std::optional<std::string_view> DV_PRINTER::TakeProblem() {
  const bool overflowed = std::exchange(overflowed_, false);
  const platform::PrinterStatus status = printer_->Status();
  if (overflowed) return "ERROR! Printer not Ready";
  if (status.ioError) return "ERROR! Printer I/O Error";
  if (!status.selected) return "ERROR! Printer not selected";
  if (status.outOfPaper) return "ERROR! Printer not Ready";
  return std::nullopt;
}

// The device rests only when the printer is ready after the last document: a print service may have to be offered that
// one again.
void DV_PRINTER::Poll() {
  if (!nextStep_) return;
  const bool ready = printer_->Status().Ready();
  if (ready && queue_.empty()) return nextStep_.reset();
  nextStep_ = events_.Now();
  if (!ready || !Advance()) *nextStep_ += RetryInterval;
}

void DV_PRINTER::PrepareWait(platform::WaitSet& wait) const {
  if (nextStep_) wait.AddDeadline(*nextStep_);
}

// Opens, sends or closes, and tells whether that got anywhere.
bool DV_PRINTER::Advance() {
  if (!unsent_) {
    platform::FileContent file = platform::ReadFile(queue_.front().path);
    unsent_ = std::move(file.bytes);
    if (file.error) DropOldest();
  } else if (unsent_->empty()) {
    printer_->EndJob(queue_.front().jobTitle);
    DropOldest();
  } else {
    const std::size_t taken = printer_->Write(std::string_view(*unsent_).substr(0, BytesPerPoll));
    unsent_->erase(0, taken);
    return taken > 0;
  }
  return true;
}

void DV_PRINTER::DropOldest() {
  platform::RemoveFile(queue_.front().path);
  queue_.pop_front();
  unsent_.reset();
}

}  // namespace kpt
