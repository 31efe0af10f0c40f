/*
 * Keeps the stack of open windows, the top one last, and sends each event to a command, the input
 * router or a window. Handlers may open, close or raise windows while an event is on its way, so
 * closed windows go to retired_ and are destroyed after the outermost Dispatch(); Nesting counts
 * the levels. Opening, closing and raising end in ActivateTop(), which gives the focus to whatever
 * window is then on top.
 */
#include "kit/window_manager.h"

#include <utility>

#include "kit/painter.h"

namespace kpt::kit {
namespace {

// Counts one level of nesting for as long as it lives.
class Nesting {
 public:
  explicit Nesting(int& depth) : depth_(depth) { ++depth_; }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;
  ~Nesting() { --depth_; }

 private:
  int& depth_;
};

}  // namespace

WindowManager::WindowManager(Display& display, EventManager& events) : display_(display), events_(events) {
  events_.SetPaintHook([this] { Paint(); });
}

WindowManager::~WindowManager() {
  // The hook holds this object's address, so it goes first.
  events_.SetPaintHook({});
  retired_.clear();
  while (Window* top = Top()) Take(*top);
}

void WindowManager::Open(std::unique_ptr<Window> window) {
  const Nesting nesting(depth_);
  Window& opened = *window;
  Window* covered = Top();
  opened.id_ = static_cast<WindowId>(++windowsOpened_);
  // Keeps ActivateTop() from giving the window the focus while handlers of the covered window or
  // of ev::Show run.
  opened.opening_ = true;
  stack_.push_back(std::move(window));
  input_.Reset();
  if (covered) covered->focus_.Deactivate();
  // Deactivating the covered window can run code that closes the new one. The object is then in
  // retired_, kept alive by the nesting, so it can still be read here.
  if (!Find(opened.id_)) return;
  opened.manager_ = this;
  opened.Broadcast({.code = ev::Show});
  opened.opening_ = false;
  ActivateTop();
}

void WindowManager::Close(Window& window) {
  // Closing a window twice, or one that was never opened, does nothing.
  if (Find(window.id_) != &window) return;
  const Nesting nesting(depth_);
  window.focus_.Abandon();
  Retire(Take(window));
  window.Broadcast({.code = ev::Removed});
  // Cleared after the broadcast, so that handlers of ev::Removed still have a manager; PassDown()
  // skips the window from here on.
  window.manager_ = nullptr;
  ActivateTop();
}

void WindowManager::Raise(Window& window) {
  if (Find(window.id_) != &window || Top() == &window) return;
  const Nesting nesting(depth_);
  Window& covered = *Top();
  stack_.push_back(Take(window));
  input_.Reset();
  window.opening_ = true;
  covered.focus_.Deactivate();
  window.opening_ = false;
  ActivateTop();
}

Window* WindowManager::Find(WindowId id) const {
  const auto found = std::ranges::find(stack_, id, &Window::Id);
  return found == stack_.end() ? nullptr : found->get();
}

Reply WindowManager::Dispatch(const Event& event) {
  Reply reply = Reply::Ignored;
  {
    const Nesting nesting(depth_);
    SettleFocus();
    reply = Route(event);
    SettleFocus();
  }
  // Destructors may retire more objects.
  while (depth_ == 0 && !retired_.empty()) std::exchange(retired_, {});
  return reply;
}

void WindowManager::RunUntil(const std::function<bool()>& done) {
  // Keeps the dispatches in this loop from destroying objects that callers further up may still be
  // using.
  const Nesting nesting(depth_);
  while (!Exiting() && !done()) Dispatch(events_.Get());
}

void WindowManager::RunPending() {
  while (const auto event = Exiting() ? std::nullopt : events_.TryGet()) Dispatch(*event);
  Paint();
}

void WindowManager::Paint() {
  const Rect screen = Rect::At({}, display_.Measure().screen);
  display_.SetCursor(std::nullopt);
  display_.SetClip(screen);
  display_.Fill(screen, {.foreground = background_, .background = background_});
  const Painter painter(display_, palettes_);
  // Nothing shows from beneath a maximized window.
  auto lowest = stack_.begin();
  // Finds the topmost maximized window, from which the painting then goes up. Windows without a
  // manager are not ready and do not count.
  for (auto window = lowest; window != stack_.end(); ++window) {
    if ((*window)->manager_ && (*window)->Maximized()) lowest = window;
  }
  for (auto window = lowest; window != stack_.end(); ++window) {
    if ((*window)->manager_) (*window)->Paint(painter.MovedTo((*window)->Area().Origin()));
  }
  if (const Object* grabber = input_.Grabber()) {
    display_.SetCursor(std::nullopt);
    grabber->PaintOverlay(painter);
  }
  display_.Present();
}

Size WindowManager::ScreenSize() const { return ScreenCells(display_.Measure()); }

std::unique_ptr<Window> WindowManager::Take(Window& window) {
  // The window must be on the stack; callers make sure of it first.
  const auto place = std::ranges::find(stack_, &window, &std::unique_ptr<Window>::get);
  std::unique_ptr<Window> taken = std::move(*place);
  stack_.erase(place);
  return taken;
}

void WindowManager::ActivateTop() {
  if (Window* top = Top(); top && !top->opening_) top->focus_.Activate();
}

// Fields may have been added, removed or disabled.
void WindowManager::SettleFocus() {
  if (Window* top = Top()) top->focus_.Settle();
}

void WindowManager::Retire(std::unique_ptr<Object> object) {
  input_.Forget(*object);
  retired_.push_back(std::move(object));
}

Window* WindowManager::WindowAt(Point position) const {
  for (Window* window : TopToBottom()) {
    if (window->Area().Contains(position)) return window;
    // A modal window stops the search, so a point outside it finds nothing beneath.
    if (window->Style().modal) break;
  }
  return nullptr;
}

Reply WindowManager::Route(const Event& event) {
  if (Command(event) != Reply::Ignored) return Reply::Handled;
  if (event.code == ev::None || !Top()) return Reply::Ignored;
  if (event.code == ev::Key) return input_.RouteKey(*Top(), event);
  if (event.code == ev::Mouse) {
    const Size cell = display_.Measure().cell;
    const Point units = event.mouse.position;
    // With cells of 8 by 16, the position 100, 40 is cell 12, 2.
    return input_.RouteMouse(MouseEvent(event.mouse.action, {units.x / cell.width, units.y / cell.height}));
  }
  // Without a target, program codes are offered from the top window down, other events to the top
  // one alone.
  if (event.target == WindowId::None) return event.code.IsProgramCode() ? PassDown(event) : Top()->Event(event);
  Window* target = Find(event.target);
  return target ? target->Event(event) : Reply::Ignored;
}

Reply WindowManager::Command(const Event& event) {
  Window* top = Top();
  switch (event.code) {
    case ev::Exit: events_.BeginExit(); break;
    case ev::ExitRequest: exitHook_ ? exitHook_() : events_.BeginExit(); break;
    case ev::Redisplay: display_.Invalidate(); break;
    case ev::Close:
      if (Window* window = event.target == WindowId::None ? top : Find(event.target)) Close(*window);
      break;
    case ev::Help:
      if (helpHook_ && top) helpHook_(top->Focused() ? top->Focused()->HelpContext() : top->HelpContext());
      break;
    case ev::NextWindow:
      // The second window from the top is raised, so two windows take turns.
      if (stack_.size() > 1 && !top->Style().modal) Raise(*TopToBottom()[1]);
      break;
    case ev::Resize:
      input_.Reset();
      for (Window* window : TopToBottom()) window->Event(event);
      break;
    default: return Reply::Ignored;
  }
  return Reply::Handled;
}

Reply WindowManager::PassDown(const Event& event) {
  // Walks a copy of the stack, so handlers may change it; a window closed meanwhile is still alive
  // but has no manager, and is skipped.
  for (Window* window : TopToBottom()) {
    if (!window->manager_) continue;
    if (const Reply reply = window->Event(event); reply != Reply::Ignored) return reply;
  }
  return Reply::Ignored;
}

std::vector<Window*> WindowManager::TopToBottom() const {
  std::vector<Window*> windows;
  for (auto window = stack_.rbegin(); window != stack_.rend(); ++window) windows.push_back(window->get());
  return windows;
}

}  // namespace kpt::kit
