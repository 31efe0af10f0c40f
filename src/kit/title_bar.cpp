/*
 * Moves, stretches and maximizes the owning window. ev::Move and ev::Stretch grab the input, after
 * which arrow keys change the area step by step until another key or a mouse press ends it;
 * dragging the bar moves the window without a grab. Both ways go through the owner's Place().
 */
#include "kit/title_bar.h"

#include "kit/painter.h"
#include "kit/window.h"

namespace kpt::kit {
namespace {

constexpr Size SmallestWindow{20, 5};

std::optional<Point> ArrowStep(Key key) {
  if (key == keys::Left) return Point{-1, 0};
  if (key == keys::Right) return Point{1, 0};
  if (key == keys::Up) return Point{0, -1};
  if (key == keys::Down) return Point{0, 1};
  return std::nullopt;
}

}  // namespace

Reply TitleBar::Event(const kit::Event& event) {
  const bool maximizable = Owner().Style().maximizable;
  switch (event.code) {
    case ev::Maximize:
    case ev::Restore:
      if (maximizable) Owner().SetMaximized(event.code == ev::Maximize);
      return HandledIf(maximizable);
    case ev::Move: return BeginSteering(false);
    case ev::Stretch: return maximizable ? BeginSteering(true) : Reply::Ignored;
    case ev::Key: return Steer(event.key);
    case ev::Mouse: return HandleMouse(Local(event.mouse));
    default: return Reply::Ignored;
  }
}

void TitleBar::Paint(const Painter& painter) const {
  const Window& window = Owner();
  if (window.Title().empty()) return;
  const Role role = Grabbing() ? Role::FocusedField : window.Active() ? Role::Title : Role::InactiveTitle;
  painter.DrawFrame(Bounds(), Frame::TitleBar, role);
  // Leaves 4 cells free at either end, so that the title stays centred and clear of the button.
  painter.DrawText(Bounds().Inset(ButtonWidth + 1, 0), window.Title(), role, Align::Centre);
  if (window.Style().maximizable) {
    painter.DrawGlyph(MaximizeButton(), window.Maximized() ? Glyph::Restore : Glyph::Maximize, role);
  }
}

bool TitleBar::Movable() const { return !Owner().Parent() && !Owner().Maximized(); }

Reply TitleBar::BeginSteering(bool stretching) {
  if (!Movable()) return Reply::Ignored;
  stretching_ = stretching;
  areaBefore_ = Owner().Area();
  Grab();
  return Reply::Handled;
}

Reply TitleBar::Steer(Key key) {
  if (const auto step = ArrowStep(key)) {
    const Rect area = Owner().Area();
    // A window 20 wide stays at 20 when the left arrow would make it 19.
    const Size stretched{std::max(SmallestWindow.width, area.width + step->x),
                         std::max(SmallestWindow.height, area.height + step->y)};
    Owner().Place(stretching_ ? Rect::At(area.Origin(), stretched) : area.Moved(*step));
    return Reply::Handled;
  }
  if (key == keys::Escape) Owner().Place(areaBefore_);
  // Any key but an arrow ends the steering; those other than Esc and Enter are also reported as
  // ignored, so that they can still have their usual effect.
  Ungrab();
  return HandledIf(key == keys::Escape || key == keys::Enter);
}

Reply TitleBar::HandleMouse(Mouse mouse) {
  Window& window = Owner();
  // The position is relative to the bar, which moves along: held at 5 and dragged to 7, the window
  // moves by 2 and the mouse is at 5 again. So the grip need not change.
  if (mouse.action == Mouse::Action::Drag && grip_) window.Place(window.Area().Moved(mouse.position - *grip_));
  if (mouse.action != Mouse::Action::Press) return Reply::Ignored;
  Ungrab();
  grip_.reset();
  if (window.Style().maximizable && MaximizeButton().Contains(mouse.position)) {
    window.SetMaximized(!window.Maximized());
  } else if (Movable() && Bounds().Contains(mouse.position)) {
    grip_ = mouse.position;
  }
  return Reply::Handled;
}

}  // namespace kpt::kit
