/*
 * Sends a terminal only the cells that have changed since they were last sent, and turns its
 * signals and bytes into events. Both kinds of input feed one queue, which is refilled only when
 * it is empty, signals first. A change of size or a return to the terminal forgets what was sent,
 * so that the next Present() sends every cell. Once standard input has ended or failed, it is
 * neither read nor waited for, and the terminal is no longer updated.
 */
#include "kit/text/text_display.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <deque>

#include "kit/cell_display.h"
#include "kit/text/control_sequence.h"
#include "kit/text/terminal.h"

namespace kpt::kit {
namespace {

// Shows the cells on a terminal, and turns its bytes and signals into events.
class TextDisplay final : public CellDisplay {
 public:
  explicit TextDisplay(std::unique_ptr<Terminal> terminal) : terminal_(std::move(terminal)) { AdoptSize(); }

  void Present() override {
    const Size size = Measure().screen;
    auto shown = shown_.begin();
    for (Point at; at.y < size.height; ++at.y) {
      for (at.x = 0; at.x < size.width; ++at.x, ++shown) {
        // An empty entry equals no cell, so after AdoptSize() each one is sent once. The iterator
        // steps along with x, which matches the line by line order of the vector.
        if (*shown != At(at)) terminal_->Put(at, shown->emplace(At(at)));
      }
    }
    if (!hungUp_) terminal_->Update(Cursor());
  }

  void Invalidate() override { terminal_->Invalidate(); }
  void SetBusy(bool /*busy*/) override {}  // A terminal's pointer is not the program's to change.
  void Beep() override { terminal_->Beep(); }
  void Suspend() override { terminal_->Leave(); }

  void Resume() override {
    terminal_->Enter();
    FollowSize();
  }

  std::optional<Event> ReadInput() override {
    if (events_.empty()) {
      while (const std::optional<int> signal = terminal_->Signals().Take()) Obey(*signal);
      ReadKeyboard();
    }
    if (events_.empty()) return std::nullopt;
    Event event = std::move(events_.front());
    events_.pop_front();
    return event;
  }

  void PrepareWait(platform::WaitSet& wait) override {
    wait.AddReadable(terminal_->Signals().PollDescriptor());
    if (!hungUp_) wait.AddReadable(STDIN_FILENO);
    // Queued events make no descriptor readable; a deadline of now keeps the wait from sleeping on
    // them.
    if (!events_.empty()) wait.AddDeadline(clock_.Now());
    if (const auto deadline = decoder_.Deadline()) wait.AddDeadline(*deadline);
  }

 private:
  void AdoptSize() {
    const Size size = terminal_->Measure();
    SetSize(size);
    shown_.assign(static_cast<std::size_t>(size.width) * size.height, std::nullopt);
  }

  // Even at the same size, a terminal that was smaller for a moment has lost part of the picture.
  void FollowSize() {
    AdoptSize();
    Invalidate();
    events_.push_back({.code = ev::Resize});
  }

  void Obey(int signal) {
    switch (signal) {
      case SIGWINCH: return FollowSize();
      case SIGCONT: return Resume();
      case SIGTSTP:
        Suspend();
        // SIGSTOP cannot be caught, so the process stops here with the terminal already given
        // back. Once continued, it takes the terminal again through the SIGCONT case.
        std::raise(SIGSTOP);
        return;
      default: return events_.push_back({.code = ev::Exit});
    }
  }

  void ReadKeyboard() {
    platform::WaitSet keyboard;
    keyboard.AddReadable(STDIN_FILENO);
    const platform::TimePoint now = clock_.Now();  // Taken first, so that nothing is overdue that has arrived.
    if (!hungUp_ && keyboard.Ready()) Receive();
    // Runs even when nothing was read, because the decoder's answer depends on the time too.
    while (std::optional<Event> event = decoder_.Next(now)) {
      if (event->key.code >= Key::FirstNamed) event->key = WithModifiers(event->key, ConsoleModifiers());
      events_.push_back(std::move(*event));
    }
  }

  void Receive() {
    std::array<char, BUFSIZ> bytes;
    const ssize_t count = read(STDIN_FILENO, bytes.data(), bytes.size());
    if (count > 0) {
      decoder_.Add({bytes.data(), static_cast<std::size_t>(count)}, clock_.Now());
    } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
      // At its end the input stays readable, so without this flag each wait would end at once.
      hungUp_ = true;
      events_.push_back({.code = ev::Exit});
    }
  }

  std::unique_ptr<Terminal> terminal_;
  platform::SteadyClock clock_;
  InputDecoder decoder_{OwnKeySequences()};
  std::deque<Event> events_;
  std::vector<std::optional<Cell>> shown_;  // What the terminal has been given, line by line.
  bool hungUp_ = false;
};

}  // namespace

std::unique_ptr<Display> OpenTextDisplay() {
  std::unique_ptr<Terminal> terminal = Terminal::Open();
  if (!terminal) return nullptr;
  return std::make_unique<TextDisplay>(std::move(terminal));
}

}  // namespace kpt::kit
