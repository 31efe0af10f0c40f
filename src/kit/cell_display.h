#pragma once

#include <vector>

#include "kit/display.h"

namespace kpt::kit {

struct Cell {
  char32_t character = U' ';
  Palette palette;
  bool hotKey = false;

  friend constexpr bool operator==(Cell, Cell) = default;
};

// The drawing half of a display whose unit is the character cell. Beyond ASCII, frames and glyphs use only
// ─ │ ┌ ┐ └ ┘ ├ ┤ ═ ║ ╔ ╗ ╚ ╝ ░ █ ▲ ▼ ◄ ► and ≡.
class CellDisplay : public Display {
 public:
  Metrics Measure() const final { return {.screen = size_}; }
  void SetClip(Rect area) final { clip_ = area.Intersection(Rect::At({}, size_)); }
  void Fill(Rect area, Palette palette) final { FillWith(area, U' ', palette); }
  void DrawFrame(Rect area, Frame frame, Palette palette) final;
  void DrawGlyph(Rect area, Glyph glyph, Palette palette) final;
  void DrawText(Point origin, std::u32string_view text, Palette palette, std::optional<int> hotKey) final;
  void SetCursor(std::optional<Point> origin) final { cursor_ = origin; }

  const Cell& At(Point position) const { return cells_[Index(position)]; }
  std::optional<Point> Cursor() const { return cursor_; }

 protected:
  // Blanks the screen.
  void SetSize(Size size);

 private:
  std::size_t Index(Point position) const { return static_cast<std::size_t>(position.y * size_.width + position.x); }
  void Put(Point position, Cell cell);
  void FillWith(Rect area, char32_t character, Palette palette);
  void DrawLine(Rect line, std::u32string_view firstMiddleLast, Palette palette);
  void DrawBox(Rect area, std::u32string_view pieces, Palette palette);

  Size size_;
  Rect clip_;
  std::vector<Cell> cells_;
  std::optional<Point> cursor_;
};

}  // namespace kpt::kit
