#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace kpt::platform {

struct PrinterStatus {
  bool selected = true;
  bool busy = false;
  bool outOfPaper = false;
  bool ioError = false;

  bool Ready() const { return selected && !busy && !outOfPaper && !ioError; }
};

// A printer port. No call ever waits, and a port that is not ready may become so at any later time.
class Printer {
 public:
  virtual ~Printer() = default;

  virtual PrinterStatus Status() = 0;

  // Answers how many of the bytes were taken; offer the rest again when the printer is ready. The first bytes after
  // EndJob begin a new job.
  virtual std::size_t Write(std::string_view bytes) = 0;

  // Ends a document. A print service gets nothing of a job before this, and shows the job under its title; a path has
  // no titles.
  virtual void EndJob(std::string_view title) = 0;
};

// The destination of LPT1 to LPT3, numbered from 0: a path, "lp" or "lp:QUEUE"; empty when the port has none.
std::string PrinterDestination(int port);

// Never null: where nothing is at the destination, the printer is not selected.
std::unique_ptr<Printer> OpenPrinterAt(const std::string& destination);

}  // namespace kpt::platform
