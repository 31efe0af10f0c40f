#pragma once

#include <deque>
#include <optional>
#include <string_view>

#include "kit/frame_part.h"
#include "kit/menu.h"

namespace kpt::kit {

// A word of the menu bar with the menu beneath it. While it has no items, choosing it queues its own value.
struct PullDown : Menu {
  Caption caption;
  EventCode value;
};

// The line of pull-down menus under a window's title: `window.Attach<MenuBar>()`.
class MenuBar : public FramePart {
 public:
  MenuBar() : FramePart(Edge::Top) {}

  // The text may mark a hot key, which works with Alt.
  PullDown& Add(std::string_view text, EventCode value = ev::None);
  // Opens the menu with its first entry current. Does nothing unless the window is on top.
  void Open(const PullDown& pullDown);
  bool IsOpen() const { return Grabbing() && popUp_; }

  Reply Event(const kit::Event& event) override;
  void Paint(const Painter& painter) const override;
  void PaintOverlay(const Painter& painter) const override;
  bool PressHotKey(Key key) override;

 private:
  int Count() const { return static_cast<int>(pullDowns_.size()); }
  const PullDown& At(int index) const { return pullDowns_[static_cast<std::size_t>(index)]; }
  Rect Slot(int index) const;
  // Makes a word current, and with `dropped` shows its menu.
  void Highlight(int index, bool dropped);
  void Choose(int index);
  bool ChooseByHotKey(Key key);
  void Finish(EventCode value);
  Reply HandleKey(const kit::Event& event);
  Reply HandleMouse(const kit::Event& event);
  Reply PassToPopUp(const kit::Event& event);

  std::deque<PullDown> pullDowns_;
  std::optional<PopUp> popUp_;
  int current_ = 0;
  bool dropped_ = false;
};

}  // namespace kpt::kit
