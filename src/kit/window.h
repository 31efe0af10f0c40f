#pragma once

#include <string>

#include "kit/container.h"
#include "kit/focus_keeper.h"
#include "kit/frame_part.h"

namespace kpt::kit {

struct WindowStyle {
  std::string title;         // Without one, there is a plain border in place of the title bar.
  bool maximizable = false;  // Has a maximize button.
  bool fullScreen = false;   // Starts maximized.
  bool centred = false;      // Takes only its size from the area, until it is moved.
  bool modal = true;         // No window beneath can be clicked or raised.
  Look look = Look::Normal;
  int helpContext = 0;
};

// A container with a frame, which the window manager can put on the desktop. The border and the title bar take the
// outermost cells, a menu bar and a status bar one more line each. The window is always kept within the screen.
// It works without being shown, too: it can be built, walked, given events and destroyed.
//
// Its Event() is given the program's events, keys that the focus has ignored, ev::Show, ev::Current, ev::Leave and
// ev::Removed. An ev::CloseRequest (Esc) closes it if it has a system button.
class Window : public Container {
 public:
  explicit Window(Rect area, WindowStyle style = {});

  // Adds a SystemButton, a MenuBar or a StatusBar, or an object of a class derived from one.
  template <class T, class... Arguments>
  T& Attach(Arguments&&... arguments) {
    auto part = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T& attached = *part;
    Adopt(attached);
    parts_.push_back(std::move(part));
    return attached;
  }

  const WindowStyle& Style() const { return style_; }
  const std::string& Title() const { return style_.title; }
  void SetTitle(std::string title) { style_.title = std::move(title); }

  // None until the window is added to the window manager.
  WindowId Id() const { return id_; }
  // Whether it is on top, and so has the keyboard.
  bool Active() const { return TopWindow()->focus_.Active(); }
  // Queues ev::Close for this window.
  void PostClose() const { Post(ev::Close); }

  // These move the focus as the user does, so the field that has it may refuse. False if it stays where it was.
  bool FocusNext();
  bool FocusPrevious();
  // To the first field after an object and all that is inside it.
  bool FocusAfter(const Object& object);
  bool Navigate(Object& target);

  bool Maximized() const { return maximized_; }
  void SetMaximized(bool maximized);
  // Gives the window the area that the user has chosen.
  void Place(Rect area);

  Reply Event(const kit::Event& event) override;
  void Paint(const Painter& painter) const override;
  Rect Area() const override;
  Rect Viewport() const override;
  Object& ObjectAt(Point position) override;
  ObjectClass Class() const override { return Parent() ? ObjectClass::Any : ObjectClass::Window; }
  bool PressHotKey(Key key) override;

 private:
  friend class Container;
  friend class InputRouter;
  friend class Object;
  friend class WindowManager;

  bool Navigate(const std::function<Object*()>& choose);
  Reply HandleKey(const kit::Event& event);
  Reply OfferToParts(const kit::Event& event);
  void RevealFocus() const;

  WindowStyle style_;
  std::vector<std::unique_ptr<FramePart>> parts_;
  FocusKeeper focus_{*this};
  WindowManager* manager_ = nullptr;
  WindowId id_ = WindowId::None;
  bool maximized_;
  bool opening_ = false;  // On the stack, but not yet ready for the focus.
};

}  // namespace kpt::kit
