#include "kit/system_button.h"

#include "kit/painter.h"
#include "kit/title_bar.h"
#include "kit/window_manager.h"

namespace kpt::kit {

void SystemButton::Open() {
  if (!Manager() || Items().empty()) return;
  popUp_ = PopUpAt(ScreenArea(), Manager()->Screen().Measure());
  Grab();
}

Reply SystemButton::Event(const kit::Event& event) {
  if (event.code == ev::CloseRequest) {
    Owner().PostClose();
  } else if (event.code == ev::SystemMenu) {
    Open();
  } else if (event.code == ev::Mouse && event.mouse.action == Mouse::Action::Press &&
             ScreenArea().Contains(event.mouse.position)) {
    if (!Owner().Parent()) Pressed();
  } else {
    return IsOpen() ? PassToPopUp(event) : Reply::Ignored;
  }
  return Reply::Handled;
}

void SystemButton::Paint(const Painter& painter) const {
  const Role onTitleBar = Owner().Active() ? Role::Title : Role::InactiveTitle;
  painter.DrawGlyph(Bounds(), Glyph::System, Owner().Title().empty() ? Role::Window : onTitleBar);
}

Rect SystemButton::Area() const { return {1, 0, TitleBar::ButtonWidth, 1}; }

void SystemButton::Pressed() {
  if (Items().empty()) {
    Post(ev::CloseRequest);
  } else if (IsOpen()) {
    Ungrab();
  } else {
    Open();
  }
}

Reply SystemButton::PassToPopUp(const kit::Event& event) {
  const PopUp::Outcome outcome = popUp_.Handle(event);
  if (outcome == PopUp::Outcome::Chosen || outcome == PopUp::Outcome::Dismissed) Ungrab();
  if (outcome == PopUp::Outcome::Chosen) Post(ChosenIn(popUp_));
  return HandledIf(outcome != PopUp::Outcome::Ignored);
}

}  // namespace kpt::kit
