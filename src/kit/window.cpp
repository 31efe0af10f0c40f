/*
 * A top window handles its own keys and field commands and offers frame commands to its parts; a
 * window inside another behaves as a plain container. A top window's area is worked out from the
 * wanted one and the screen at each call, so it follows a change of screen size by itself, and
 * only the focused field has to be brought back into view. Focus moves go to the keeper of the top
 * window, whichever window they are asked of.
 */
#include "kit/window.h"

#include "kit/navigation.h"
#include "kit/painter.h"
#include "kit/title_bar.h"
#include "kit/window_manager.h"

namespace kpt::kit {
namespace {

// What a window that is not shown is laid out for.
constexpr Size UsualScreen{80, 25};

}  // namespace

Window::Window(Rect area, WindowStyle style)
    : Container(area), style_(std::move(style)), maximized_(style_.fullScreen) {
  SetHelpContext(style_.helpContext);
  // The title bar is the first part, so parts attached later are painted over it and are found
  // before it by ObjectAt().
  Attach<TitleBar>();
}

bool Window::FocusNext() {
  return Navigate([this] { return FieldInOrder(*this, Focused(), 1); });
}

bool Window::FocusPrevious() {
  return Navigate([this] { return FieldInOrder(*this, Focused(), -1); });
}

bool Window::FocusAfter(const Object& object) {
  return Navigate([&] { return FieldInOrder(*this, &object, 1); });
}

bool Window::Navigate(Object& target) { return TopWindow()->focus_.MoveTo(target, FocusKeeper::Refusal::Respected); }

bool Window::Navigate(const std::function<Object*()>& choose) {
  return TopWindow()->focus_.Move(choose, FocusKeeper::Refusal::Respected);
}

void Window::SetMaximized(bool maximized) {
  maximized_ = maximized;
  RevealFocus();
}

void Window::Place(Rect area) {
  // A centred window would ignore the chosen origin in Area().
  style_.centred = false;
  SetArea(area);
  RevealFocus();
}

Reply Window::Event(const kit::Event& event) {
  if (Parent()) return Container::Event(event);
  switch (event.code) {
    case ev::Key: return HandleKey(event);
    case ev::NextField: FocusNext(); return Reply::Handled;
    case ev::PreviousField: FocusPrevious(); return Reply::Handled;
    case ev::Resize: RevealFocus(); return Reply::Handled;
    case ev::CloseRequest:
    case ev::MenuBar:
    case ev::SystemMenu:
    case ev::Maximize:
    case ev::Restore:
    case ev::Move:
    case ev::Stretch: return OfferToParts(event);
    default: return Container::Event(event);
  }
}

void Window::Paint(const Painter& painter) const {
  const Painter own = painter.With(style_.look);
  own.DrawFrame(Bounds(), Active() ? Frame::ActiveWindow : Frame::InactiveWindow, Role::Window);
  // Only the frame, with its shadow, reaches beyond the window.
  const Painter inside = own.ClippedTo(Bounds());
  PaintContents(inside);
  // Painted last, so that the contents cannot cover the parts.
  for (const auto& part : parts_) part->Paint(inside.MovedTo(part->Area().Origin()));
}

Rect Window::Area() const {
  if (Parent()) return Container::Area();
  const Size screen = manager_ ? manager_->ScreenSize() : UsualScreen;
  if (maximized_) return Rect::At({}, screen);
  const Rect wanted = Resolved(GivenArea(), screen);
  const Size size{std::min(wanted.width, screen.width), std::min(wanted.height, screen.height)};
  // The size is cut to the screen first, so the spare room is never negative and the bounds of the
  // clamps stay in order. A window 30 wide wanted at column 70 of 80 has 50 to spare and goes to
  // column 50.
  const Point spare{screen.width - size.width, screen.height - size.height};
  if (style_.centred) return Rect::At({spare.x / 2, spare.y / 2}, size);
  return Rect::At({std::clamp(wanted.left, 0, spare.x), std::clamp(wanted.top, 0, spare.y)}, size);
}

Rect Window::Viewport() const {
  Rect view = Container::Viewport();
  for (const auto& part : parts_) {
    // A part at the top pushes the view down as well as shortening it; one elsewhere only shortens
    // it. The title bar takes no room here.
    if (part->DockedAt() == FramePart::Edge::Top) ++view.top;
    if (part->DockedAt() != FramePart::Edge::Title) --view.height;
  }
  return view;
}

Object& Window::ObjectAt(Point position) {
  for (auto part = parts_.rbegin(); part != parts_.rend(); ++part) {
    if ((*part)->ScreenArea().Contains(position)) return **part;
  }
  return Container::ObjectAt(position);
}

bool Window::PressHotKey(Key key) {
  return std::ranges::any_of(parts_, [key](const auto& part) { return part->PressHotKey(key); }) ||
         Container::PressHotKey(key);
}

Reply Window::HandleKey(const kit::Event& event) {
  if (event.key != keys::Up && event.key != keys::Down) {
    return PressHotKey(event.key) ? Reply::Handled : Container::Event(event);
  }
  const int direction = event.key == keys::Up ? -1 : 1;
  if (Focused()) {
    Navigate([&] { return FieldInNextRow(*Focused(), direction); });
  } else {
    // Without a focused field the arrows scroll the contents instead.
    ScrollBy({0, direction});
  }
  return Reply::Handled;
}

Reply Window::OfferToParts(const kit::Event& event) {
  // Stops at the first part that does not ignore the event.
  return HandledIf(std::ranges::any_of(parts_, [&](const auto& part) { return part->Event(event) != Reply::Ignored; }));
}

void Window::RevealFocus() const {
  if (const Object* focus = Focused()) focus->ScrollIntoView();
}

}  // namespace kpt::kit
