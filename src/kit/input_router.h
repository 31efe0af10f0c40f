#pragma once

#include "kit/event.h"

namespace kpt::kit {

class Object;
class Window;
class WindowManager;

// Finds the object that a key or a mouse event is for.
class InputRouter {
 public:
  explicit InputRouter(WindowManager& manager) : manager_(manager) {}

  Reply RouteKey(Window& window, Event event);
  // The position is in screen cells.
  Reply RouteMouse(const Event& event);

  Object* Grabber() const { return grabber_; }
  void Grab(Object* object) { grabber_ = object; }
  // Lets go of an object and of all that is inside it.
  void Forget(const Object& object);
  void Reset() { grabber_ = pressed_ = nullptr; }

 private:
  Reply Offer(Window& window, Object& object, const Event& event);
  Reply Press(const Event& event);
  Reply Wheel(const Event& event);

  WindowManager& manager_;
  Object* grabber_ = nullptr;
  Object* pressed_ = nullptr;  // Gets the drag and the release.
};

}  // namespace kpt::kit
