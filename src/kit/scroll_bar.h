#pragma once

#include <optional>

#include "kit/event.h"
#include "kit/geometry.h"
#include "kit/palette_map.h"

namespace kpt::kit {

class Painter;

// What there is to scroll through, in lines or columns, and where the bar lies in its owner.
struct ScrollRange {
  Rect bar;
  int total = 0;
  int visible = 0;

  int Hidden() const { return std::max(0, total - visible); }
};

// How far down an arrow key, a page key, Home or End goes.
std::optional<int> LinesToScroll(Key key, const ScrollRange& range);

// A scroll position and the bar that shows it. The bar appears only while something is hidden.
class ScrollBar {
 public:
  enum class Axis { Vertical, Horizontal };

  explicit ScrollBar(Axis axis = Axis::Vertical) : axis_(axis) {}

  int Offset(const ScrollRange& range) const { return std::min(offset_, range.Hidden()); }
  void ScrollTo(const ScrollRange& range, int offset) { offset_ = std::clamp(offset, 0, range.Hidden()); }
  void ScrollBy(const ScrollRange& range, int distance) { ScrollTo(range, Offset(range) + distance); }
  // Scrolls as little as it takes to show `count` lines from `first` on.
  void Reveal(const ScrollRange& range, int first, int count);

  // Takes a press on the bar with the drag that follows it and, if vertical, the wheel.
  bool HandleMouse(const ScrollRange& range, Mouse mouse);
  void Paint(const Painter& painter, const ScrollRange& range, Role role) const;

 private:
  // A stretch of the bar, whose first cell is the arrow.
  struct Span {
    int first;
    int length;
  };

  bool Vertical() const { return axis_ == Axis::Vertical; }
  Span Track(const ScrollRange& range) const;
  Span Thumb(const ScrollRange& range) const;
  Rect Cells(const ScrollRange& range, Span span) const;
  void Press(const ScrollRange& range, int along);
  void Drag(const ScrollRange& range, int along);

  Axis axis_;
  int offset_ = 0;
  bool pressed_ = false;
  int grip_ = -1;  // Where the thumb is held, or -1.
};

}  // namespace kpt::kit
