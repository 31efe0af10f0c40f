/*
 * Drives a printer port in one of two ways: PathPrinter writes straight to a device or file, and
 * ServicePrinter collects whole jobs and hands them to the lp command. OpenPrinterAt chooses
 * between them by the destination's text. Nothing runs in the background, so a service's queue
 * moves on only when Status or EndJob is called. Both kinds share Setback, which keeps a failed
 * attempt visible as a status for a few seconds.
 */
#include "platform/printer.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <deque>
#include <optional>
#include <vector>

#include "platform/descriptor.h"
#include "platform/environment.h"
#include "platform/process.h"
#include "platform/text.h"

namespace kpt::platform {
namespace {

constexpr int PrinterPortCount = 3;
constexpr std::string_view PrintCommand = "lp";
constexpr std::string_view QueuePrefix = "lp:";

// A failure that only an attempt can reveal. It shows as the status for a while, and then another attempt is due.
class Setback {
 public:
  void Note(PrinterStatus status) {
    status_ = status;
    until_ = std::chrono::steady_clock::now() + Duration;
  }

  // A new Setback has its limit at the clock's epoch, which has passed, so it does not stand.
  bool Stands() const { return std::chrono::steady_clock::now() < until_; }
  PrinterStatus Status() const { return status_; }

 private:
  static constexpr std::chrono::seconds Duration{5};

  PrinterStatus status_;
  std::chrono::steady_clock::time_point until_;
};

// A device, or a file that is appended to.
class PathPrinter final : public Printer {
 public:
  explicit PathPrinter(std::string path) : path_(std::move(path)) {}

  PrinterStatus Status() override {
    // Without this a failed write would hardly show, since the device may open again at once and
    // look ready.
    if (setback_.Stands()) return setback_.Status();
    // Open has just set errno. A device that another program holds is busy, and any other failure
    // looks like a printer that is not there.
    if (!Open()) return errno == EBUSY ? PrinterStatus{.busy = true} : PrinterStatus{.selected = false};

    pollfd state{.fd = file_.Number(), .events = POLLOUT};
    // A timeout of 0 asks for the present state without waiting.
    poll(&state, 1, 0);
    if (state.revents & (POLLERR | POLLHUP)) {
      // Once closed, the file is opened afresh by the next call, so a printer that returns is
      // found again.
      file_.Close();
      return {.selected = false};
    }
    PrinterStatus status{.busy = !(state.revents & POLLOUT)};
    // A plain file does not know this request, and then the defaults stand: selected, with paper
    // and without error.
    if (int lines = 0; ioctl(file_.Number(), LPGETSTATUS, &lines) == 0) {
      status.selected = lines & LP_PSELECD;
      status.outOfPaper = lines & LP_POUTPA;
      // LP_PERRORP is set while all is well, hence the negation.
      status.ioError = !(lines & LP_PERRORP);
    }
    return status;
  }

  std::size_t Write(std::string_view bytes) override {
    if (!Open()) return 0;
    const ssize_t count = write(file_.Number(), bytes.data(), bytes.size());
    if (count >= 0) return count;
    // These two are passing conditions: nothing was taken, the file stays open and the caller
    // offers the bytes again.
    if (errno != EAGAIN && errno != EINTR) {
      // A full disk is shown as a lack of paper, and all else as an I/O error.
      setback_.Note({.outOfPaper = errno == ENOSPC, .ioError = errno != ENOSPC});
      file_.Close();
    }
    return 0;
  }

  void EndJob(std::string_view /*title*/) override { file_.Close(); }

 private:
  bool Open() {
    // O_NONBLOCK keeps both the opening and later writes from waiting, for instance on a named
    // pipe that nobody reads.
    if (!file_) file_ = Descriptor::Open(path_, O_WRONLY | O_APPEND | O_NONBLOCK);
    return static_cast<bool>(file_);
  }

  std::string path_;
  Descriptor file_;
  Setback setback_;
};

// The system's print service, which gets each finished job on its standard input and its title as an argument. A
// refused job is kept and offered again.
class ServicePrinter final : public Printer {
 public:
  explicit ServicePrinter(std::vector<std::string> command) : command_(std::move(command)) {}

  PrinterStatus Status() override {
    if (!IsOnSearchPath(command_.front())) return {.selected = false};
    // Polling the status is what collects the result of a running submission and starts the next
    // one.
    Advance();
    return setback_.Stands() ? setback_.Status() : PrinterStatus{.busy = !finished_.empty()};
  }

  std::size_t Write(std::string_view bytes) override {
    // Everything is taken, whatever the status, and held in memory until EndJob.
    job_ += bytes;
    return bytes.size();
  }

  void EndJob(std::string_view title) override {
    // A job without bytes is dropped. The exchange leaves job_ empty for the next document.
    if (!job_.empty()) finished_.push_back({std::exchange(job_, {}), std::string(title)});
    Advance();
  }

 private:
  struct Job {
    std::string bytes;
    std::string title;
  };

  void Advance() {
    if (submission_) {
      const std::optional<bool> accepted = submission_->Succeeded();
      // One submission runs at a time, which keeps the jobs in order.
      if (!accepted) return;
      submission_.reset();
      if (*accepted) {
        // A job leaves the queue only when lp has ended with success; after a refusal it stays in
        // front until the setback has passed.
        finished_.pop_front();
      } else {
        setback_.Note({.ioError = true});
      }
    }
    if (!finished_.empty() && !setback_.Stands() && !Submit(finished_.front())) setback_.Note({.ioError = true});
  }

  // The job travels in a file in memory: unlike a pipe, that takes any size without waiting for its reader.
  bool Submit(const Job& job) {
    const Descriptor input(memfd_create("print-job", MFD_CLOEXEC));
    const Descriptor output = Descriptor::Open("/dev/null", O_WRONLY);
    // The child shares the file's offset, which is at the end after writing, so without the rewind
    // it would read nothing.
    if (input.WriteAll(job.bytes) || lseek(input.Number(), 0, SEEK_SET) != 0) return false;
    std::vector<std::string> command = command_;
    command.insert(command.end(), {"-t", job.title});
    if (submission_.emplace(command, input, output).StartError()) submission_.reset();
    return submission_.has_value();
  }

  std::vector<std::string> command_;
  std::string job_;
  std::deque<Job> finished_;
  std::optional<Process> submission_;  // Of the oldest finished job.
  Setback setback_;
};

}  // namespace

std::string PrinterDestination(int port) {
  if (port < 0 || port >= PrinterPortCount) return {};
  // Port 0 reads KPT_LPT1 and falls back to "lp"; ports 1 and 2 have no destination unless their
  // variable is set.
  return EnvironmentVariable(Format("KPT_LPT%d", port + 1)).value_or(std::string(port == 0 ? PrintCommand : ""));
}

std::unique_ptr<Printer> OpenPrinterAt(const std::string& destination) {
  std::vector<std::string> command{std::string(PrintCommand)};
  if (destination.starts_with(QueuePrefix)) {
    // "lp:office" becomes "lp -d office", to which Submit adds the title.
    command.insert(command.end(), {"-d", destination.substr(QueuePrefix.size())});
  } else if (destination != PrintCommand) {
    return std::make_unique<PathPrinter>(destination);
  }
  return std::make_unique<ServicePrinter>(std::move(command));
}

}  // namespace kpt::platform
