#include "kit/cell_display.h"

namespace kpt::kit {
namespace {

// The first, middle and last character of the top line, of the lines between and of the bottom line.
constexpr std::u32string_view SingleBox = U"┌─┐│ │└─┘";
constexpr std::u32string_view DoubleBox = U"╔═╗║ ║╚═╝";
constexpr std::size_t PiecesPerLine = 3;

std::u32string_view Picture(Glyph glyph) {
  switch (glyph) {
    case Glyph::System: return U"[≡]";
    case Glyph::Maximize: return U"[▲]";
    case Glyph::Restore: return U"[▼]";
    case Glyph::ScrollUp: return U"▲";
    case Glyph::ComboArrow:
    case Glyph::ScrollDown: return U"▼";
    case Glyph::ScrollLeft: return U"◄";
    case Glyph::ScrollRight: return U"►";
    case Glyph::Floppy: return U"-";
    case Glyph::FixedDisk: return U"≡";
    case Glyph::OtherDrive: return U"=";
    case Glyph::Parent: return U"▲";
    case Glyph::Folder: return U"►";
  }
  return {};
}

// Solid blocks in black would outweigh the text beside them.
Palette Muted(Palette palette) {
  if (palette.foreground == Colour::Black && palette.background != Colour::DarkGray)
    palette.foreground = Colour::DarkGray;
  return palette;
}

}  // namespace

void CellDisplay::DrawFrame(Rect area, Frame frame, Palette palette) {
  switch (frame) {
    case Frame::ActiveWindow: return DrawBox(area, DoubleBox, palette);
    case Frame::InactiveWindow:
    case Frame::Menu:
    case Frame::Table: return DrawBox(area, SingleBox, palette);
    case Frame::Button: return DrawLine(area, U"[ ]", palette);
    case Frame::PressedButton: return DrawLine(area, U"> <", palette);
    case Frame::Separator: return DrawLine(area, U"├─┤", palette);
    case Frame::ScrollTrack: return FillWith(area, U'░', Muted(palette));
    case Frame::ScrollThumb: return FillWith(area, U'█', Muted(palette));
    case Frame::TitleBar:
    case Frame::Field:
    case Frame::Highlight:
    case Frame::MenuBar:
    case Frame::StatusBar: return Fill(area, palette);
  }
}

void CellDisplay::DrawGlyph(Rect area, Glyph glyph, Palette palette) {
  DrawText(area.Origin(), Picture(glyph), palette, std::nullopt);
}

void CellDisplay::DrawText(Point origin, std::u32string_view text, Palette palette, std::optional<int> hotKey) {
  int column = 0;
  for (const char32_t character : text) {
    Put(origin + Point{column, 0}, {character, palette, hotKey == column});
    ++column;
  }
}

void CellDisplay::SetSize(Size size) {
  size_ = size;
  clip_ = Rect::At({}, size);
  cells_.assign(Index({0, size.height}), {});
}

void CellDisplay::Put(Point position, Cell cell) {
  if (clip_.Contains(position)) cells_[Index(position)] = cell;
}

void CellDisplay::FillWith(Rect area, char32_t character, Palette palette) {
  const Rect visible = area.Intersection(clip_);
  if (visible.Empty()) return;
  for (int y = visible.top; y < visible.Bottom(); ++y) {
    std::fill_n(&cells_[Index({visible.left, y})], visible.width, Cell{character, palette});
  }
}

void CellDisplay::DrawLine(Rect line, std::u32string_view firstMiddleLast, Palette palette) {
  FillWith(line, firstMiddleLast[1], palette);
  FillWith({line.left, line.top, 1, line.height}, firstMiddleLast[0], palette);
  FillWith({line.Right() - 1, line.top, 1, line.height}, firstMiddleLast[2], palette);
}

void CellDisplay::DrawBox(Rect area, std::u32string_view pieces, Palette palette) {
  DrawLine({area.left, area.top, area.width, 1}, pieces, palette);
  DrawLine(area.Inset(0, 1), pieces.substr(PiecesPerLine), palette);
  DrawLine({area.left, area.Bottom() - 1, area.width, 1}, pieces.substr(2 * PiecesPerLine), palette);
}

}  // namespace kpt::kit
