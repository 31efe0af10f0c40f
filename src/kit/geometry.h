// Points, sizes and rectangles. Window objects count in cells, displays in their own units.
#pragma once

#include <algorithm>

namespace kpt::kit {

struct Point {
  int x = 0;
  int y = 0;

  friend constexpr bool operator==(Point, Point) = default;
  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
};

struct Size {
  int width = 0;
  int height = 0;

  friend constexpr bool operator==(Size, Size) = default;
};

// Right() and Bottom() lie just outside the rectangle.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  static constexpr Rect At(Point origin, Size size) { return {origin.x, origin.y, size.width, size.height}; }

  // With left 2 and width 3 the columns are 2, 3 and 4, and this gives 5.
  constexpr int Right() const { return left + width; }
  constexpr int Bottom() const { return top + height; }
  constexpr Point Origin() const { return {left, top}; }
  constexpr Size Extent() const { return {width, height}; }
  constexpr bool Empty() const { return width <= 0 || height <= 0; }
  // The far edges do not count, so of two rectangles side by side only one contains a point on
  // their common border.
  constexpr bool Contains(Point p) const { return p.x >= left && p.x < Right() && p.y >= top && p.y < Bottom(); }
  constexpr Rect Moved(Point by) const { return {left + by.x, top + by.y, width, height}; }
  // Takes the margin off both sides: 80 by 25 at (0, 0), inset by (1, 1), becomes 78 by 23 at (1,
  // 1). Too large a margin leaves a negative size, which Empty() also reports.
  constexpr Rect Inset(int x, int y) const { return {left + x, top + y, width - 2 * x, height - 2 * y}; }

  // Rectangles that do not meet give a size of zero, not a negative one: columns 0 to 1 and 5 to 7
  // give left 5 and width 0.
  constexpr Rect Intersection(Rect other) const {
    const int x = std::max(left, other.left);
    const int y = std::max(top, other.top);
    return {x, y, std::max(0, std::min(Right(), other.Right()) - x),
            std::max(0, std::min(Bottom(), other.Bottom()) - y)};
  }

  friend constexpr bool operator==(Rect, Rect) = default;
};

}  // namespace kpt::kit
