/*
 * Keeps track of which object in a window has the focus and tells it when it gains or loses it.
 * Calls change the state first, and Settle() then sends whatever ev::Leave or ev::Current is still
 * owed. Handlers may call back in here, so deliveries_ holds Settle() off until the outermost one
 * has returned, and moves_ shows a Move() that a newer one has overtaken it.
 */
#include "kit/focus_keeper.h"

#include "kit/navigation.h"
#include "kit/window.h"

namespace kpt::kit {

bool FocusKeeper::Move(const std::function<Object*()>& choose, Refusal refusal) {
  const unsigned move = ++moves_;
  const bool refused = entered_ && Leave() == Reply::Refused && refusal == Refusal::Respected;
  Object* target = nullptr;
  // A refusal puts the mark back without a new ev::Current, unless the window was deactivated
  // during the handler.
  if (moves_ == move && refused) {
    entered_ = active_;
  } else if (moves_ == move) {
    target = choose();
    if (target) holder_ = target;
    Enter();
  }
  Settle();
  return target && holder_ == target;
}

bool FocusKeeper::MoveTo(Object& target, Refusal refusal) {
  const auto choose = [&] { return target.CanFocus() && window_.Encloses(target) ? &target : nullptr; };
  if (!choose()) return false;
  if (holder_ != &target) return Move(choose, refusal);
  // Counts as a move even so: called from the holder's own ev::Leave handler, it makes the outer
  // Move() give up, and Settle() then enters the holder again.
  ++moves_;
  target.ScrollIntoView();
  return true;
}

Reply FocusKeeper::Notify(Object& object, const Event& event) {
  const Reply reply = Deliver(object, event);
  Settle();
  return reply;
}

void FocusKeeper::Activate() {
  if (active_) return;
  active_ = true;
  if (!holder_) holder_ = FirstHolder();
  window_.Event({.code = ev::Current});
  Settle();
}

void FocusKeeper::Deactivate() {
  if (!active_) return;
  active_ = false;
  Settle();
  window_.Event({.code = ev::Leave});
}

void FocusKeeper::Forget(const Object& object) {
  if (!holder_ || !object.Encloses(*holder_)) return;
  holder_ = FieldInOrder(window_, &object, 1);
  // The object gets no ev::Leave. The new holder hears ev::Current at the next Settle().
  entered_ = false;
  ++moves_;
}

void FocusKeeper::Settle() {
  while (deliveries_ == 0) {
    const bool usable = holder_ && holder_->CanFocus();
    if (entered_ && !(active_ && usable)) {
      Leave();
      continue;
    }
    if (entered_ || !active_) return;
    if (!usable) holder_ = holder_ ? FieldInOrder(window_, holder_, 1) : FirstHolder();
    if (!holder_) return;
    Enter();
  }
}

Reply FocusKeeper::Deliver(Object& object, const Event& event) {
  ++deliveries_;
  const Reply reply = object.Event(event);
  --deliveries_;
  return reply;
}

Reply FocusKeeper::Leave() {
  // Cleared before the handler runs, so that a nested call does not send ev::Leave twice.
  entered_ = false;
  return Deliver(*holder_, {.code = ev::Leave});
}

void FocusKeeper::Enter() {
  if (!holder_) return;
  holder_->ScrollIntoView();
  if (!active_) return;
  entered_ = true;
  Deliver(*holder_, {.code = ev::Current});
}

// A page starts at its top, and a dialog where the user will type.
Object* FocusKeeper::FirstHolder() const {
  if (!window_.Style().fullScreen) {
    for (const auto& child : window_.Children()) {
      if (child->Class() == ObjectClass::TextField && child->CanFocus()) return child.get();
    }
  }
  return FieldInOrder(window_, nullptr, 1);
}

}  // namespace kpt::kit
