/*
 * Builds each frame from plain and translucent fills on the canvas. Draw() adjusts the area to
 * suit the kind of frame and picks a surface, which lays down its face first and then its edges,
 * as later strokes cover earlier ones. Measures go by the finest line, so that frames keep their
 * proportions when the display is scaled.
 */
#include "kit/graphics/frames.h"

namespace kpt::kit {
namespace {

// In lines: how far a field's edge stands off from its text.
constexpr int FieldOverhang = 3;
constexpr unsigned TrackOpacity = 28;
constexpr unsigned ThumbOpacity = 105;

}  // namespace

void FramePainter::Draw(Rect area, Frame frame, Palette palette) const {
  const Rgb face = ToRgb(palette.background);
  const Rgb ink = ToRgb(palette.foreground);
  switch (frame) {
    case Frame::ActiveWindow:
    case Frame::InactiveWindow: return Floating(area, face);
    // A negative inset widens the area. With a cell 24 pixels high and a line of 1, the menu grows
    // by 3 pixels at each side and draws in by 22 at the top and bottom.
    case Frame::Menu: return Floating(area.Inset(-FieldOverhang * line_, cell_.height - 2 * line_), face);
    case Frame::Table: return Table(area, face);
    case Frame::TitleBar: return Raised(area, face, Glint);
    case Frame::Button: return Button(area.Inset(0, line_), face);
    case Frame::PressedButton: return Sunken(area.Inset(0, line_), face);
    case Frame::Separator: return Rule(area.Inset(cell_.width, 0), area.top + area.height / 2);
    case Frame::Field: return Sunken(area.Inset(-FieldOverhang * line_, line_), face);
    case Frame::Highlight: return canvas_.Fill(area.Inset(0, 2 * line_), face);
    case Frame::MenuBar: return MenuBar(area.Inset(line_, 0), face);
    case Frame::StatusBar: return Sunken(area, face);
    // Both parts of a scroll bar are mixed from the palette's own two colours, and the thumb takes
    // more of the ink so that it stands out from the track.
    case Frame::ScrollTrack: return canvas_.Fill(Inset(area, 2), Blend(face, ink, TrackOpacity));
    case Frame::ScrollThumb: return canvas_.Fill(Inset(area, 2), Blend(face, ink, ThumbOpacity));
  }
}

// Each strip stops one line short of a corner that the next one covers. No pixel is tinted twice,
// which would show as a darker or lighter corner under a translucent tint. An area of 10 by 10
// with a line of 1 gets four strips of 9, the 36 pixels of its border.
void FramePainter::Edges(Rect area, Tint topLeft, Tint bottomRight) const {
  const int width = area.width - line_;
  const int height = area.height - line_;
  canvas_.Fill({area.left, area.top, width, line_}, topLeft.colour, topLeft.opacity);
  canvas_.Fill({area.left, area.top + line_, line_, height}, topLeft.colour, topLeft.opacity);
  canvas_.Fill({area.left + width, area.top, line_, height}, bottomRight.colour, bottomRight.opacity);
  canvas_.Fill({area.left + line_, area.top + height, width, line_}, bottomRight.colour, bottomRight.opacity);
}

void FramePainter::Rule(Rect across, int top) const {
  canvas_.Fill({across.left, top, across.width, line_}, Hairline.colour, Hairline.opacity);
}

void FramePainter::Raised(Rect area, Rgb face, Tint light) const {
  canvas_.Fill(area, face);
  Edges(area, Outline, DarkOutline);
  Edges(Inset(area, 1), light, Shade);
}

void FramePainter::Sunken(Rect area, Rgb face) const {
  canvas_.Fill(area, face);
  Edges(area, DarkOutline, Hairline);
  Edges(Inset(area, 1), Shade, {});
}

void FramePainter::Floating(Rect area, Rgb face) const {
  // The shadow goes first, so that the opaque face covers the part of it that falls inside the
  // area.
  Shadow(area);
  Raised(area, face, Light);
  // Neither shade nor shadow shows between one black window and another.
  if (face == ToRgb(Colour::Black)) Edges(Inset(area, 1), {}, Light);
}

// The face catches a little more light towards the top.
void FramePainter::Button(Rect area, Rgb face) const {
  Raised(area, face, Glint);
  const Rect inside = Inset(area, 1);
  for (int y = 0; y < inside.height; ++y) {
    // Multiplying before dividing keeps the steps fine: for a height of 20 the opacity is 50 in
    // the first row, 25 in row 10 and 2 in the last.
    const unsigned opacity = Glint.opacity * (inside.height - y) / inside.height;
    canvas_.Fill({inside.left, inside.top + y, inside.width, 1}, Glint.colour, opacity);
  }
}

// The groove runs round the scroll bars.
void FramePainter::Table(Rect area, Rgb face) const {
  canvas_.Fill(area, face);
  const Rect groove = area.Inset(-line_, cell_.height / 2);
  // Two nested borders with their tints swapped look like a cut: the outer one sinks and the inner
  // one rises again.
  Edges(groove, Hairline, Light);
  Edges(Inset(groove, 1), Light, Hairline);
}

void FramePainter::MenuBar(Rect area, Rgb face) const {
  canvas_.Fill(area, face);
  Rule(area, area.Bottom() - line_);
}

// Rings that fade outward, around an area a little lower than the one that casts them.
void FramePainter::Shadow(Rect area) const {
  constexpr int Rings = 11;
  constexpr int Drop = 3;
  const Rect core = Inset(area, Drop).Moved({0, Drop * line_});
  for (int ring = 1; ring <= Rings; ++ring) {
    const int nearness = Rings + 1 - ring;
    // Squaring makes the shadow fall off quickly at first and then gently: ring 1 has opacity 121
    // / 2 = 60, ring 6 has 18 and ring 11 has 0. As the core is 3 lines smaller on each side and 3
    // lines lower, the rings reach 11 lines below the area, 8 to either side and 5 above.
    const Tint tint{PureBlack, static_cast<unsigned>(nearness * nearness / 2)};
    Edges(Inset(core, -ring), tint, tint);
  }
}

}  // namespace kpt::kit
