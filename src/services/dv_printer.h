#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "kit/event_manager.h"
#include "platform/host.h"

namespace kpt {

inline constexpr kit::DeviceType PrinterDevice{80};

// The spooler: it keeps documents in files of its own, and feeds them to the printer a little at a time whenever that
// is ready, each as a job titled "<program> - <document title>". What is still queued at the end goes unprinted.
class DV_PRINTER final : public kit::Device {
 public:
  // Port 0 is LPT1.
  DV_PRINTER(platform::Host& host, const kit::EventManager& events, int port);

  // False when no spool file could be written. A document that finds the queue full is dropped.
  bool Enqueue(std::string_view title, std::string_view document);
  // For the end of a print command: what keeps its documents from being printed, as a message.
  std::optional<std::string_view> TakeProblem();

  kit::Reply Event(const kit::Event& /*event*/) override { return kit::Reply::Ignored; }
  void Poll() override;
  void PrepareWait(platform::WaitSet& wait) const override;

 private:
  struct SpoolFile {
    std::string path;
    std::string jobTitle;
  };

  bool Advance();
  void DropOldest();

  const kit::EventManager& events_;
  std::unique_ptr<platform::Printer> printer_;
  std::string programName_;  // As the user calls the command.
  std::optional<platform::TemporaryDirectory> directory_;
  int filesWritten_ = 0;
  std::deque<SpoolFile> queue_;
  bool overflowed_ = false;
  std::optional<std::string> unsent_;  // Of the oldest file, once that is open.
  std::optional<platform::TimePoint> nextStep_;
};

}  // namespace kpt
