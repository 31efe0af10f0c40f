/*
 * Turns drawing in an object's own cells into display calls in units and palettes. Painters are
 * small values: a derived one is a changed copy, so the painter it came from stays as it was. They
 * share one display, so drawing goes through Prepare, which sets the clip afresh before the units
 * are used.
 */
#include "kit/painter.h"

#include "kit/unicode.h"

namespace kpt::kit {

Size ScreenCells(const Metrics& metrics) {
  return {metrics.screen.width / metrics.cell.width, metrics.screen.height / metrics.cell.height};
}

Painter::Painter(Display& display, const PaletteMap& palettes)
    : display_(&display),
      palettes_(&palettes),
      metrics_(display.Measure()),
      clip_(Rect::At({}, ScreenCells(metrics_))) {}

Painter Painter::MovedTo(Point origin) const {
  Painter moved = *this;
  moved.origin_ = origin_ + origin;
  return moved;
}

Painter Painter::ClippedTo(Rect area) const {
  Painter clipped = *this;
  // The area is moved to screen cells first, as the clip is kept in those. Intersecting means a
  // nested painter can narrow the view but not widen it.
  clipped.clip_ = clip_.Intersection(area.Moved(origin_));
  return clipped;
}

Painter Painter::With(Look look) const {
  Painter changed = *this;
  changed.look_ = look;
  return changed;
}

Painter Painter::OnBottomEdge() const {
  Painter changed = *this;
  changed.onBottomEdge_ = true;
  return changed;
}

void Painter::Fill(Rect area, Role role) const { display_->Fill(Prepare(area), palettes_->Find(look_, role)); }

void Painter::DrawFrame(Rect area, Frame frame, Role role) const {
  if (frame == Frame::MenuBar && metrics_.HasThinEdges()) area = area.Inset(-1, 0);

  // The edges of a field or table that is wholly in view may reach beyond the view.
  const Rect cells = area.Moved(origin_);
  // A frame cut off at either side fails this test and stays within the ordinary clip.
  const bool overhangs =
      (frame == Frame::Field || frame == Frame::Table) && cells.left >= clip_.left && cells.Right() <= clip_.Right();
  Rect units = Prepare(area);
  // Must follow Prepare, which would put the narrower clip back. The next drawing's Prepare undoes
  // the widening.
  if (overhangs) display_->SetClip(ToUnits(clip_.Inset(-1, 0)));

  const bool isWindow = frame == Frame::ActiveWindow || frame == Frame::InactiveWindow;
  // With cells 16 high and a frame 4 thick, the height drops by 12, so the bottom edge takes 4
  // units of its line. A window that reaches the end of the screen keeps its full height.
  if (isWindow && units.Bottom() < metrics_.screen.height)
    units.height -= metrics_.cell.height - metrics_.frameThickness;
  display_->DrawFrame(units, frame, palettes_->Find(look_, role));
}

void Painter::DrawGlyph(Rect area, Glyph glyph, Role role) const {
  display_->DrawGlyph(Prepare(area), glyph, palettes_->Find(look_, role));
}

void Painter::DrawText(Rect line, std::string_view text, Role role, Align align) const {
  DrawText(line, Caption{FromUtf8(text)}, role, align);
}

void Painter::DrawText(Rect line, const Caption& caption, Role role, Align align) const {
  const int width = std::min(caption.Width(), line.width);
  if (width <= 0) return;
  // Counted in units, so centred text may start in the middle of a cell: 3 spare cells of 8 units
  // put it 12 units in.
  const int spare = (line.width - width) * metrics_.cell.width;
  Point origin = Prepare(line).Origin();
  if (align != Align::Left) origin.x += align == Align::Centre ? spare / 2 : spare;
  const std::u32string text = Printable(std::u32string_view{caption.text}.substr(0, static_cast<std::size_t>(width)));
  // A hot key in the part cut off is dropped. An absent one compares as less than the width and
  // stays absent.
  const std::optional<int> hotKey = caption.hotKey < width ? caption.hotKey : std::nullopt;
  display_->DrawText(origin, text, palettes_->Find(look_, role), hotKey);
}

void Painter::PlaceCursor(Point cell) const {
  if (Visible().Contains(cell)) display_->SetCursor(ToUnits(Rect::At(origin_ + cell, {1, 1})).Origin());
}

// Whatever reaches the last whole cell also covers the part of a cell that is left beyond it.
Rect Painter::ToUnits(Rect screenCells) const {
  const Size cell = metrics_.cell;
  const Size screen = ScreenCells(metrics_);
  Rect units{screenCells.left * cell.width, screenCells.top * cell.height, screenCells.width * cell.width,
             screenCells.height * cell.height};
  // On a screen 805 units wide with cells of 8 there are 100 whole cells, and an area ending at
  // cell 100 takes in the last 5 units too. Empty areas stay empty.
  if (screenCells.Right() == screen.width && units.width > 0) units.width = metrics_.screen.width - units.left;
  if (screenCells.Bottom() == screen.height && units.height > 0) units.height = metrics_.screen.height - units.top;
  return units;
}

Rect Painter::Prepare(Rect area) const {
  display_->SetClip(ToUnits(clip_));
  Rect units = ToUnits(area.Moved(origin_));
  // Only the height changes, so the result lies along the top of the cells given.
  if (onBottomEdge_) units.height = metrics_.frameThickness;
  return units;
}

}  // namespace kpt::kit
