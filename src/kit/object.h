#pragma once

#include <functional>
#include <string>

#include "kit/event.h"
#include "kit/event_map.h"
#include "kit/geometry.h"

namespace kpt::kit {

class Container;
class Painter;
class Window;
class WindowManager;

// Anything that has a place in a window. The screen is painted from the state of the objects, so changing that state
// is all it takes to show the change.
class Object {
 public:
  using Handler = std::function<Reply(EventCode)>;

  // The area is in cells, counted from the corner of the parent's contents. A width or height of zero or less counts
  // from the parent's far edge, so an empty Rect fills the parent.
  explicit Object(Rect area) : area_(area) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  // An override passes on what it does not handle to its base class.
  virtual Reply Event(const kit::Event& event);
  // Hears of ev::Current, ev::Leave and ev::Select without a class having to be derived.
  void SetHandler(Handler handler) { handler_ = std::move(handler); }

  virtual void Paint(const Painter& painter) const = 0;
  // What the object shows, for a printer: lines parted by '\n', without hot-key marks.
  virtual std::string PrintedText() const { return {}; }

  virtual Rect Area() const;
  void SetArea(Rect area) { area_ = area; }
  Rect ScreenArea() const;

  Container* Parent() const { return parent_; }
  // The outermost window around the object, which may be the object itself.
  Window* TopWindow() const;
  // Null unless the object is on the screen.
  WindowManager* Manager() const;
  // Whether `other` is this object or lies anywhere inside it.
  bool Encloses(const Object& other) const;

  // A field that is not selectable is greyed, and passed over by keyboard and mouse.
  bool Selectable() const { return selectable_; }
  void SetSelectable(bool selectable) { selectable_ = selectable; }
  virtual bool CanFocus() const;
  // Whether the object is the focus of the active window.
  bool HasFocus() const;
  // Takes the focus of its window, which cannot be refused. Under a window that is not on top nobody is told until it
  // is. False if the object cannot have the focus.
  bool Focus();
  void ScrollIntoView() const;

  // Zero stands for the help context of the parent.
  int HelpContext() const;
  void SetHelpContext(int context) { helpContext_ = context; }

  virtual ObjectClass Class() const { return ObjectClass::Any; }
  // Whether the object belongs to a window's frame, so that its area counts from the window's outer corner.
  virtual bool Docked() const { return false; }
  virtual bool TakesMouse() const { return CanFocus(); }
  // Acts on the key if it is the hot key of the object or of something inside it.
  virtual bool PressHotKey(Key /*key*/) { return false; }
  // Paints, in screen cells and over all windows, while the object has grabbed the input.
  virtual void PaintOverlay(const Painter& /*painter*/) const {}

 protected:
  static Rect Resolved(Rect area, Size room);

  Rect GivenArea() const { return area_; }
  // The object's area as its painter sees it.
  Rect Bounds() const { return Rect::At({}, Area().Extent()); }
  // The same action with its position counted from the object's corner.
  Mouse Local(Mouse mouse) const { return {mouse.action, mouse.position - ScreenArea().Origin()}; }

  // Queues an event for the object's own window. Does nothing off the screen.
  void Post(EventCode code) const;
  // Gives the object itself ev::Select or ev::Current.
  Reply Notify(EventCode code);
  // While an object has grabbed the input, all keys and clicks come to it. A key that it ignores ends the grab, as
  // does any change to the stack of windows.
  void Grab();
  void Ungrab();
  bool Grabbing() const;

 private:
  friend class Container;

  Rect area_;
  Container* parent_ = nullptr;
  Handler handler_;
  int helpContext_ = 0;
  bool selectable_ = false;
};

}  // namespace kpt::kit
