#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "kit/event_manager.h"
#include "kit/event_map.h"
#include "kit/input_router.h"
#include "kit/palette_map.h"
#include "kit/window.h"

namespace kpt::kit {

// The desktop: owns the stack of windows, paints it and hands each event to the window that it is for.
class WindowManager {
 public:
  WindowManager(Display& display, EventManager& events);
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;
  // Windows that are still open are destroyed without being told anything.
  ~WindowManager();

  // Puts the window on top. First the focus beneath hears ev::Leave; then the window and all in it hear ev::Show;
  // then the window and its focus hear ev::Current.
  template <class T>
  T& Add(std::unique_ptr<T> window) {
    T& added = *window;
    Open(std::move(window));
    return added;
  }
  // Takes the window off the screen now. It and all in it hear ev::Removed, never ev::Leave; then the window beneath
  // and its focus hear ev::Current. A closed window lives on until the outermost Dispatch() has returned.
  void Close(Window& window);
  void Raise(Window& window);

  // Null when there is no such window.
  Window* Top() const { return stack_.empty() ? nullptr : stack_.back().get(); }
  Window* Find(WindowId id) const;

  // An event with a target goes to that window alone, if it is still open. A program event without one goes to the
  // top window and, while it is ignored, on down the stack.
  Reply Dispatch(const Event& event);
  // A nested loop: dispatches events until `done` says so or the program is exiting.
  void RunUntil(const std::function<bool()>& done);
  // Dispatches the events that are there, and paints. It does not wait for more.
  void RunPending();
  bool Exiting() const { return events_.Exiting(); }

  // Only needed ahead of lengthy work inside one event: the event manager has the screen painted before it sleeps.
  void Paint();
  Size ScreenSize() const;

  const PaletteMap& Palettes() const { return palettes_; }
  void SetPalettes(const PaletteMap& palettes) { palettes_ = palettes; }
  Colour Background() const { return background_; }
  void SetBackground(Colour background) { background_ = background; }

  // Without a hook, ev::ExitRequest exits at once.
  void SetExitHook(std::function<void()> hook) { exitHook_ = std::move(hook); }
  void SetHelpHook(std::function<void(int helpContext)> hook) { helpHook_ = std::move(hook); }

  EventMap& Keys() { return keys_; }
  EventManager& Events() const { return events_; }
  Display& Screen() const { return display_; }

 private:
  friend class Container;
  friend class InputRouter;
  friend class Object;

  void Open(std::unique_ptr<Window> window);
  std::unique_ptr<Window> Take(Window& window);
  void ActivateTop();
  void SettleFocus();
  void Retire(std::unique_ptr<Object> object);
  // The window at a screen cell, unless a modal one lies above it.
  Window* WindowAt(Point position) const;

  Reply Route(const Event& event);
  // Carries out the events that are meant for the window manager itself.
  Reply Command(const Event& event);
  Reply PassDown(const Event& event);
  std::vector<Window*> TopToBottom() const;

  Display& display_;
  EventManager& events_;
  EventMap keys_;
  InputRouter input_{*this};
  PaletteMap palettes_;
  Colour background_ = DefaultBackground;
  std::function<void()> exitHook_;
  std::function<void(int)> helpHook_;
  std::vector<std::unique_ptr<Window>> stack_;
  std::vector<std::unique_ptr<Object>> retired_;
  std::uint32_t windowsOpened_ = 0;
  int depth_ = 0;  // Dispatches and nested loops that are running.
};

}  // namespace kpt::kit
