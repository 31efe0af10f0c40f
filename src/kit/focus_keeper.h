#pragma once

#include <functional>

#include "kit/event.h"

namespace kpt::kit {

class Object;
class Window;

// The focus of one window. It sees to it that an object hears ev::Current and ev::Leave strictly in turn, whatever
// their handlers do: open a message box, move the focus, remove objects or close the window. An object that is in the
// midst of handling ev::Current, ev::Leave or ev::Select does not hear of a window that comes and goes meanwhile.
class FocusKeeper {
 public:
  enum class Refusal { Respected, Overruled };

  explicit FocusKeeper(Window& window) : window_(window) {}

  Object* Holder() const { return holder_; }
  bool Active() const { return active_; }

  // The target is chosen only after the holder has left, as its handler may enable or disable other fields.
  bool Move(const std::function<Object*()>& choose, Refusal refusal);
  bool MoveTo(Object& target, Refusal refusal);
  Reply Notify(Object& object, const Event& event);

  void Activate();
  void Deactivate();
  // The window has closed: nobody is told anything more.
  void Abandon() { active_ = entered_ = false; }
  // Passes the focus on from an object that is about to be removed.
  void Forget(const Object& object);
  // Delivers what is owed, and finds a holder if there is none that may have the focus.
  void Settle();

 private:
  Reply Deliver(Object& object, const Event& event);
  Reply Leave();
  void Enter();
  Object* FirstHolder() const;

  Window& window_;
  Object* holder_ = nullptr;
  bool active_ = false;
  bool entered_ = false;  // The holder has heard ev::Current, and no ev::Leave since.
  int deliveries_ = 0;    // Handlers that are running.
  unsigned moves_ = 0;
};

}  // namespace kpt::kit
