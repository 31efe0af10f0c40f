/*
 * Feeds input to a display in memory and runs the window manager until nothing is pending. A
 * message box keeps its caller waiting, so the display's idle hook answers it from within:
 * AnswerMessage notes the text and presses messageAnswer.
 */
#include "support/desktop_bench.h"

#include <utility>

namespace kpt::test {

DesktopBench::DesktopBench(const DialogLayouts& layouts) : services(host, windows, layouts) {
  display.SetIdleHook([this](const platform::WaitSet& /*wait*/) { return AnswerMessage(); });
}

void DesktopBench::Press(std::initializer_list<kit::Key> sequence) {
  for (const kit::Key key : sequence) {
    // Each key must meet the windows as the keys before it left them.
    windows.RunPending();
    display.Press(key);
  }
  windows.RunPending();
}

void DesktopBench::Type(std::string_view text) {
  for (const char character : text) Press({{static_cast<unsigned char>(character)}});
}

void DesktopBench::Click(kit::Point cell) {
  display.Click(cell);
  windows.RunPending();
}

void DesktopBench::ClickOn(std::string_view text) {
  windows.RunPending();
  // Text that is not on the screen makes value() throw.
  Click(display.Find(text).value());
}

void DesktopBench::Wait(platform::Duration longest) {
  const platform::TimePoint end = events.Now() + longest;
  for (;;) {
    windows.RunPending();
    platform::WaitSet wait;
    services.printer.PrepareWait(wait);
    // The clock jumps from one deadline to the next and never past the end of the wait.
    if (!wait.Deadline() || *wait.Deadline() > end) return;
    display.Clock().Advance(*wait.Deadline() - events.Now());
  }
}

bool DesktopBench::Shows(std::string_view text) {
  windows.RunPending();
  return display.Shows(text);
}

std::string DesktopBench::FocusText() const {
  const kit::Object* focus = windows.Top() ? windows.Top()->Focused() : nullptr;
  return focus ? focus->PrintedText() : "";
}

std::string DesktopBench::TakeMessages() {
  windows.RunPending();
  return std::exchange(messages_, {});
}

bool DesktopBench::AnswerMessage() {
  const kit::Window* top = windows.Top();
  if (!top || top->Style().look != kit::Look::Message) return false;
  if (!messages_.empty()) messages_ += '\n';
  // The text has to be read before the key is pressed, as the key closes the box.
  messages_ += top->Children().front()->PrintedText();
  display.Press(messageAnswer);
  return true;
}

}  // namespace kpt::test
