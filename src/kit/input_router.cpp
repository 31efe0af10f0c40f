/*
 * Delivers keys and mouse events, giving an object that has grabbed the input the first chance at
 * both. Otherwise a key climbs from the focused object through its parents, and the mouse goes by
 * position. A press remembers its object, so that the drag and the release reach it wherever the
 * pointer has moved.
 */
#include "kit/input_router.h"

#include <utility>

#include "kit/window_manager.h"

namespace kpt::kit {

Reply InputRouter::RouteKey(Window& window, Event event) {
  if (grabber_) {
    if (grabber_->Event(event) != Reply::Ignored) return Reply::Handled;
    // A grabber that ignores a key loses the grab, and the key then takes the normal path. An
    // ignored mouse event leaves the grab in place.
    grabber_ = nullptr;
  }
  for (Object* object = window.Focused() ? window.Focused() : &window; object; object = object->Parent()) {
    // A key can have several meanings for a class. All are tried on one object before its parent
    // gets a turn.
    for (const EventCode code : manager_.Keys().Meanings(object->Class(), event.key)) {
      event.code = code;
      if (const Reply reply = Offer(window, *object, event); reply != Reply::Ignored) return reply;
    }
  }
  return Reply::Ignored;
}

Reply InputRouter::RouteMouse(const Event& event) {
  if (grabber_) {
    pressed_ = nullptr;
    return grabber_->Event(event);
  }
  switch (event.mouse.action) {
    case Mouse::Action::Press: return Press(event);
    case Mouse::Action::Drag: return pressed_ ? pressed_->Event(event) : Reply::Ignored;
    // The pointer is cleared before the object sees the release, so a handler that starts new
    // input finds no stale press.
    case Mouse::Action::Release: return pressed_ ? std::exchange(pressed_, nullptr)->Event(event) : Reply::Ignored;
    case Mouse::Action::WheelUp:
    case Mouse::Action::WheelDown: return Wheel(event);
  }
  return Reply::Ignored;
}

void InputRouter::Forget(const Object& object) {
  if (grabber_ && object.Encloses(*grabber_)) grabber_ = nullptr;
  if (pressed_ && object.Encloses(*pressed_)) pressed_ = nullptr;
}

Reply InputRouter::Offer(Window& window, Object& object, const Event& event) {
  if (&object != &window) {
    // A choice made by key inside a window goes out as a notification, not to the object's own
    // Event.
    if (event.code != ev::Select) return object.Event(event);
    window.focus_.Notify(object, event);
    return Reply::Handled;
  }
  const Reply reply = window.Event(event);
  return reply == Reply::Ignored ? manager_.Command(event) : reply;
}

Reply InputRouter::Press(const Event& event) {
  pressed_ = nullptr;
  Window* window = manager_.WindowAt(event.mouse.position);
  if (!window) return Reply::Ignored;
  manager_.Raise(*window);
  if (!window->Active()) return Reply::Handled;

  Object& object = window->ObjectAt(event.mouse.position);
  // If taking the focus moves the origin from row 10 to row 7, a press at row 12 is passed on as
  // row 9, the same spot within the object.
  const Point before = object.ScreenArea().Origin();
  // Set before Navigate, so that Forget, Reset or another press during the change of focus can
  // cancel this one.
  pressed_ = &object;
  if (object.CanFocus() && !window->Navigate(object)) pressed_ = nullptr;
  // A message box that came up during the change of focus has used up the click.
  if (pressed_ != &object) return Reply::Handled;
  // Taking the focus may have scrolled the object from under the pointer.
  return object.Event(MouseEvent(event.mouse.action, event.mouse.position + object.ScreenArea().Origin() - before));
}

Reply InputRouter::Wheel(const Event& event) {
  Window* window = manager_.WindowAt(event.mouse.position);
  for (Object* object = window ? &window->ObjectAt(event.mouse.position) : nullptr; object; object = object->Parent()) {
    if (object->Event(event) != Reply::Ignored) return Reply::Handled;
  }
  return Reply::Ignored;
}

}  // namespace kpt::kit
