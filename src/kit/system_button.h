#pragma once

#include "kit/frame_part.h"
#include "kit/menu.h"

namespace kpt::kit {

// The button at the left of a title bar, with its menu: `window.Attach<SystemButton>().Add("&Move", ev::Move)`. It
// makes the window one that an ev::CloseRequest closes. With an empty menu, a click is such a request.
class SystemButton : public FramePart, public Menu {
 public:
  SystemButton() : FramePart(Edge::Title) {}

  void Open();
  bool IsOpen() const { return Grabbing(); }

  Reply Event(const kit::Event& event) override;
  void Paint(const Painter& painter) const override;
  void PaintOverlay(const Painter& painter) const override { popUp_.Paint(painter); }
  Rect Area() const override;

 protected:
  // The mouse has gone down on the button, whose menu may be open. Opens or closes the menu.
  virtual void Pressed();

 private:
  Reply PassToPopUp(const kit::Event& event);

  PopUp popUp_;
};

}  // namespace kpt::kit
