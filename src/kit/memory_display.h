#pragma once

#include <deque>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "kit/cell_display.h"
#include "platform/clock.h"

namespace kpt::kit {

// A display for tests: its input is a script, its screen can be read, and it never sleeps.
//
// When the loop would sleep, the screen has been painted and the first of these that applies is done: nothing, if a
// device's descriptor is ready; the next step of the script; the idle hook; the clock jumps to the next deadline; and
// last the display hangs up with ev::Exit, so that a test which has run out of script ends instead of hanging.
class MemoryDisplay : public CellDisplay {
 public:
  // Says whether it did anything.
  using IdleHook = std::function<bool(const platform::WaitSet& wait)>;

  explicit MemoryDisplay(Size size = {80, 25}) { SetSize(size); }

  platform::ManualClock& Clock() { return clock_; }

  // These add to the script.
  void Input(Event event) { script_.emplace_back(std::move(event)); }
  void Press(Key key) { Input(KeyEvent(key)); }
  void Press(std::initializer_list<Key> sequence);
  void Type(std::string_view text);
  void Click(Point cell);
  void Resize(Size size) { script_.emplace_back(size); }
  // A step that runs once all before it has been handled and painted, in whichever loop is then waiting.
  void Then(std::function<void()> step) { script_.emplace_back(std::move(step)); }

  void SetIdleHook(IdleHook hook) { idleHook_ = std::move(hook); }
  bool HungUp() const { return hungUp_; }

  // The screen as last painted, in UTF-8.
  std::string Line(int y) const;
  std::vector<std::string> Lines() const;
  std::string Text() const;
  // The cell where the text first shows.
  std::optional<Point> Find(std::string_view text) const;
  bool Shows(std::string_view text) const { return Find(text).has_value(); }

  int Beeps() const { return beeps_; }
  int Paints() const { return paints_; }
  bool Busy() const { return busy_; }
  bool Suspended() const { return suspended_; }

  void Present() override { ++paints_; }
  void Invalidate() override {}
  void SetBusy(bool busy) override { busy_ = busy; }
  void Beep() override { ++beeps_; }
  void Suspend() override { suspended_ = true; }
  void Resume() override { suspended_ = false; }
  std::optional<Event> ReadInput() override;
  void PrepareWait(platform::WaitSet& /*wait*/) override {}
  void Sleep(const platform::WaitSet& wait, platform::TimePoint now) override;

 private:
  using Step = std::function<void()>;

  std::u32string Codes(int y) const;

  platform::ManualClock clock_;
  std::deque<std::variant<Event, Size, Step>> script_;
  IdleHook idleHook_;
  int beeps_ = 0;
  int paints_ = 0;
  bool busy_ = false;
  bool suspended_ = false;
  bool hungUp_ = false;
};

}  // namespace kpt::kit
