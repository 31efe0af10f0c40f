#pragma once

#include <string>

#include "kit/object.h"

namespace kpt::kit {

// A push button. Enter, Space, a click or its hot key gives it the focus and ev::Select. Unless its handler refuses
// that, it then queues its value, if it has one, for its own window.
class Button : public Object {
 public:
  // The width includes one cell of frame at each end. The text may mark a hot key.
  Button(int left, int top, int width, std::string text, EventCode value = ev::None);

  // With its hot-key mark.
  const std::string& Text() const { return text_; }
  void SetText(std::string_view text) { text_ = text; }
  EventCode Value() const { return value_; }
  void SetValue(EventCode value) { value_ = value; }

  Reply Event(const kit::Event& event) override;
  void Paint(const Painter& painter) const override;
  std::string PrintedText() const override;
  ObjectClass Class() const override { return ObjectClass::Button; }
  bool PressHotKey(Key key) override;

 private:
  Reply HandleMouse(Mouse mouse);

  std::string text_;
  EventCode value_;
  bool down_ = false;
};

}  // namespace kpt::kit
