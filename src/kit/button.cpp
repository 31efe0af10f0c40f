#include "kit/button.h"

#include <utility>

#include "kit/painter.h"
#include "kit/unicode.h"
#include "kit/window.h"

namespace kpt::kit {

Button::Button(int left, int top, int width, std::string text, EventCode value)
    : Object({left, top, width, 1}), text_(std::move(text)), value_(value) {
  SetSelectable(true);
}

Reply Button::Event(const kit::Event& event) {
  if (event.code == ev::Mouse) return HandleMouse(Local(event.mouse));
  if (event.code == ev::Leave) down_ = false;
  const Reply reply = Object::Event(event);
  if (event.code != ev::Select || reply == Reply::Refused) return reply;
  if (value_ != ev::None) Post(value_);
  return Reply::Handled;
}

void Button::Paint(const Painter& painter) const {
  const Role role = !CanFocus() ? Role::Disabled : HasFocus() ? Role::Selection : Role::Button;
  painter.DrawFrame(Bounds(), down_ ? Frame::PressedButton : Frame::Button, role);
  painter.DrawText(Bounds().Inset(1, 0), Caption::Parse(text_), role, Align::Centre);
}

std::string Button::PrintedText() const { return ToUtf8(Caption::Parse(text_).text); }

bool Button::PressHotKey(Key key) {
  if (!CanFocus() || !Caption::Parse(text_).Answers(key)) return false;
  if (TopWindow()->Navigate(*this)) Notify(ev::Select);
  return true;
}

Reply Button::HandleMouse(Mouse mouse) {
  const bool inside = Bounds().Contains(mouse.position);
  switch (mouse.action) {
    case Mouse::Action::Press:
    case Mouse::Action::Drag: down_ = inside; return Reply::Handled;
    case Mouse::Action::Release:
      if (std::exchange(down_, false) && inside) Notify(ev::Select);
      return Reply::Handled;
    default: return Reply::Ignored;
  }
}

}  // namespace kpt::kit
