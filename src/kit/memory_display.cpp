/*
 * Plays a scripted queue of events, sizes and steps to whichever loop reads from it, and turns the
 * painted cells back into text. ReadInput takes events and sizes, while Sleep runs the steps and
 * moves the manual clock.
 */
#include "kit/memory_display.h"

#include "kit/unicode.h"

namespace kpt::kit {

void MemoryDisplay::Press(std::initializer_list<Key> sequence) {
  for (const Key key : sequence) Press(key);
}

void MemoryDisplay::Type(std::string_view text) {
  // Each code point becomes one key press, however many bytes it takes in UTF-8.
  for (const char32_t code : FromUtf8(text)) Input(KeyEvent({code}));
}

void MemoryDisplay::Click(Point cell) {
  Input(MouseEvent(Mouse::Action::Press, cell));
  Input(MouseEvent(Mouse::Action::Release, cell));
}

std::string MemoryDisplay::Line(int y) const { return ToUtf8(Codes(y)); }

std::vector<std::string> MemoryDisplay::Lines() const {
  std::vector<std::string> lines(static_cast<std::size_t>(Measure().screen.height));
  int y = 0;
  for (std::string& line : lines) line = Line(y++);
  return lines;
}

std::string MemoryDisplay::Text() const {
  std::string text;
  for (const std::string& line : Lines()) text += line + '\n';
  return text;
}

std::optional<Point> MemoryDisplay::Find(std::string_view text) const {
  const std::u32string wanted = FromUtf8(text);
  for (int y = 0; y < Measure().screen.height; ++y) {
    // The search runs over code points, one to a cell, so the index is a column and not a byte
    // offset. Text that continues on the next row is not found.
    if (const std::size_t x = Codes(y).find(wanted); x != std::u32string::npos) return Point{static_cast<int>(x), y};
  }
  return std::nullopt;
}

std::optional<Event> MemoryDisplay::ReadInput() {
  // A step stays at the front until Sleep runs it, which holds back the input behind it.
  if (script_.empty() || std::holds_alternative<Step>(script_.front())) return std::nullopt;
  auto next = std::move(script_.front());
  script_.pop_front();
  if (auto* event = std::get_if<Event>(&next)) return std::move(*event);
  SetSize(std::get<Size>(next));
  return Event{.code = ev::Resize};
}

void MemoryDisplay::Sleep(const platform::WaitSet& wait, platform::TimePoint now) {
  if (wait.Ready()) return;
  if (!script_.empty()) {
    if (auto* next = std::get_if<Step>(&script_.front())) {
      // Taken off the queue before it runs, because a step may add input or enter a loop that
      // sleeps again.
      const Step step = std::move(*next);
      script_.pop_front();
      step();
    }
    return;
  }
  if (idleHook_ && idleHook_(wait)) return;
  if (const auto deadline = wait.Deadline()) {
    // A deadline already past counts as zero, so the clock does not run backwards.
    clock_.Advance(std::max(*deadline - now, platform::Duration{}));
    return;
  }
  hungUp_ = true;
  Input({.code = ev::Exit});
}

std::u32string MemoryDisplay::Codes(int y) const {
  std::u32string codes;
  for (int x = 0; x < Measure().screen.width; ++x) codes += At({x, y}).character;
  return codes;
}

}  // namespace kpt::kit
