/*
 * Gives an object its place on the screen and its link to the window around it. Positions are
 * worked out on demand by climbing the parents, so nothing has to be updated when a parent moves.
 * Focus, queued events and input grabs go through the outermost window and its manager, and most
 * of these calls do nothing when either is absent.
 */
#include "kit/object.h"

#include "kit/window.h"
#include "kit/window_manager.h"

namespace kpt::kit {

Reply Object::Event(const kit::Event& event) {
  const bool wanted = event.code == ev::Current || event.code == ev::Leave || event.code == ev::Select;
  return wanted && handler_ ? handler_(event.code) : Reply::Ignored;
}

Rect Object::Area() const { return parent_ && area_.Empty() ? Resolved(area_, parent_->Viewport().Extent()) : area_; }

Rect Object::ScreenArea() const {
  if (!parent_) return Area();
  const Point corner = parent_->ScreenArea().Origin();
  // A docked object leaves out the content origin, as it belongs to the frame.
  return Area().Moved(Docked() ? corner : corner + parent_->ContentOrigin());
}

Window* Object::TopWindow() const {
  return parent_ ? parent_->TopWindow() : dynamic_cast<Window*>(const_cast<Object*>(this));
}

WindowManager* Object::Manager() const {
  const Window* window = TopWindow();
  return window ? window->manager_ : nullptr;
}

bool Object::Encloses(const Object& other) const {
  return &other == this || (other.parent_ && Encloses(*other.parent_));
}

bool Object::CanFocus() const {
  // One unselectable ancestor is enough to bar everything inside it.
  for (const Object* object = this; object; object = object->parent_) {
    if (!object->selectable_) return false;
  }
  return true;
}

bool Object::HasFocus() const {
  const Window* window = TopWindow();
  return window && window->Active() && window->Focused() == this;
}

bool Object::Focus() {
  Window* window = TopWindow();
  return window && window->focus_.MoveTo(*this, FocusKeeper::Refusal::Overruled);
}

void Object::ScrollIntoView() const {
  if (parent_) parent_->Reveal(Area());
}

int Object::HelpContext() const { return helpContext_ == 0 && parent_ ? parent_->HelpContext() : helpContext_; }

Rect Object::Resolved(Rect area, Size room) {
  // In a room 40 wide, an area at left 3 gets width 37 from 0, and 35 from -2. At least one cell
  // remains.
  if (area.width <= 0) area.width = std::max(1, room.width + area.width - area.left);
  if (area.height <= 0) area.height = std::max(1, room.height + area.height - area.top);
  return area;
}

void Object::Post(EventCode code) const {
  // TopWindow cannot be null here, since the manager was found through it.
  if (WindowManager* manager = Manager()) manager->Events().Post({.code = code, .target = TopWindow()->Id()});
}

Reply Object::Notify(EventCode code) {
  Window* window = TopWindow();
  // Without a window there is no focus keeper, so the object gets the event directly.
  return window ? window->focus_.Notify(*this, {.code = code}) : Event({.code = code});
}

void Object::Grab() {
  if (Manager() && TopWindow()->Active()) Manager()->input_.Grab(this);
}

void Object::Ungrab() {
  // The test keeps an object from ending a grab that belongs to another.
  if (Grabbing()) Manager()->input_.Grab(nullptr);
}

bool Object::Grabbing() const { return Manager() && Manager()->input_.Grabber() == this; }

}  // namespace kpt::kit
