/*
 * Gives the kit's tests a screen in memory, an event manager and a window manager, with helpers
 * that put in keys, text and mouse events and then work off everything pending, so that a check
 * can follow at once. Objects wrapped to take notes write the events they hear into a log shared
 * by the whole test. Reading the log or a part of the screen also works off what is pending first.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "kit/memory_display.h"
#include "kit/text_field.h"
#include "kit/unicode.h"
#include "kit/window_manager.h"

namespace kpt::kit {

using Log = std::vector<std::string>;

inline std::string NameOf(EventCode code) {
  switch (code) {
    case ev::Show: return "show";
    case ev::Removed: return "removed";
    case ev::Current: return "current";
    case ev::Leave: return "leave";
    case ev::Select: return "select";
    default: return code.IsProgramCode() ? std::to_string(code) : "";
  }
}

// An object that notes what it is told, and takes the one program event that it is given to take.
template <class Base>
class Noting : public Base {
 public:
  template <class... Arguments>
  Noting(Log& log, std::string name, Arguments... arguments)
      : Base(std::move(arguments)...), log_(log), name_(std::move(name)) {}

  Reply Event(const kit::Event& event) override {
    // Noted before it is handled, so the entry stands ahead of whatever the handling brings about.
    if (const std::string what = NameOf(event.code); !what.empty()) log_.push_back(name_ + " " + what);
    return event.code == takes ? Reply::Handled : Base::Event(event);
  }

  EventCode takes = ev::None;

 private:
  Log& log_;
  std::string name_;
};

// A desktop of 80 by 24 cells.
class KitTest : public testing::Test {
 protected:
  Window& Open(Rect area = {0, 0, 40, 10}, WindowStyle style = {}) {
    return windows.Add(std::make_unique<Window>(area, std::move(style)));
  }
  TextField& AddField(Container& to, const std::string& name, int left, int top) {
    // The name is the text as well, which lets Focus tell which field is current.
    return to.Emplace<Noting<TextField>>(log, name, left, top, 6, 6, name);
  }

  void Press(std::initializer_list<Key> sequence) {
    display.Press(sequence);
    windows.RunPending();
  }
  void Type(std::string_view text) {
    display.Type(text);
    windows.RunPending();
  }
  void Click(Point cell) {
    display.Click(cell);
    windows.RunPending();
  }
  void ClickOn(std::string_view text) {
    windows.RunPending();
    // Throws if the text is not on the screen, which fails the test.
    Click(display.Find(text).value());
  }
  void Drag(Point from, Point to) {
    display.Input(MouseEvent(Mouse::Action::Press, from));
    display.Input(MouseEvent(Mouse::Action::Drag, to));
    display.Input(MouseEvent(Mouse::Action::Release, to));
    windows.RunPending();
  }

  // Shows a window in a nested loop, as a message box does, until the script's next step closes it.
  void RunMessageBox() {
    const WindowId box = Open({20, 8, 30, 5}).Id();
    display.Then([this, box] { events.Post({.code = ev::Close, .target = box}); });
    // Waits by id, as the window itself may be gone when the condition is tested.
    windows.RunUntil([&] { return !windows.Find(box); });
  }

  Log TakeLog() {
    windows.RunPending();
    return std::exchange(log, {});
  }
  // Needs a window on top that has a focused object.
  std::string Focus() const { return windows.Top()->Focused()->PrintedText(); }
  std::vector<std::string> Picture(Rect area) {
    windows.RunPending();
    std::vector<std::string> lines;
    for (int y = area.top; y < area.Bottom(); ++y) {
      // Taken apart as UTF-32, so that columns count characters and not bytes.
      const std::u32string line = FromUtf8(display.Line(y));
      lines.push_back(ToUtf8(line.substr(static_cast<std::size_t>(area.left), static_cast<std::size_t>(area.width))));
    }
    return lines;
  }

  // Declared first and so destroyed last of these members, since objects in the windows keep a
  // reference to it.
  Log log;
  MemoryDisplay display{{80, 24}};
  EventManager events{display, display.Clock()};
  WindowManager windows{display, events};
};

}  // namespace kpt::kit
