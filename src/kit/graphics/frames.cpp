#include "kit/graphics/frames.h"

namespace kpt::kit {

void FramePainter::Draw(Rect area, Frame frame, Palette palette) const {
  const Rgb face = ToRgb(palette.background);
  switch (frame) {
    case Frame::ActiveWindow:
    case Frame::InactiveWindow:
    case Frame::Menu: Shadow(area); return Raised(area, face);
    case Frame::Table: canvas_.Fill(area, face); return Groove(area.Inset(cell_.width / 2, cell_.height / 2));
    case Frame::TitleBar: return canvas_.Fill(area, face);
    case Frame::Button: return Raised(area.Inset(0, line_), face);
    case Frame::PressedButton: return Sunken(area.Inset(0, line_), face);
    case Frame::Separator:
      return Groove({area.left + cell_.width, area.top + area.height / 2, area.width - 2 * cell_.width, 2 * line_});
    case Frame::Field: return Sunken(area.Inset(-3 * line_, line_), face);
    case Frame::StatusBar: canvas_.Fill(area, face); return Groove({area.left, area.top, area.width, 2 * line_});
    case Frame::ScrollTrack: return canvas_.Fill(area, Blend(face, Shade.colour, Shade.opacity));
    case Frame::ScrollThumb: return Raised(area, face);
  }
}

void FramePainter::Edges(Rect area, Tint topLeft, Tint bottomRight) const {
  const int width = area.width - line_;
  const int height = area.height - line_;
  canvas_.Fill({area.left, area.top, width, line_}, topLeft.colour, topLeft.opacity);
  canvas_.Fill({area.left, area.top + line_, line_, height}, topLeft.colour, topLeft.opacity);
  canvas_.Fill({area.left + width, area.top, line_, height}, bottomRight.colour, bottomRight.opacity);
  canvas_.Fill({area.left + line_, area.top + height, width, line_}, bottomRight.colour, bottomRight.opacity);
}

void FramePainter::Raised(Rect area, Rgb face) const {
  canvas_.Fill(area, face);
  Edges(area, Outline, DarkOutline);
  Edges(Inset(area, 1), Light, Shade);
}

void FramePainter::Sunken(Rect area, Rgb face) const {
  canvas_.Fill(area, face);
  Edges(area, DarkOutline, Outline);
  Edges(Inset(area, 1), Shade, {});
}

void FramePainter::Groove(Rect area) const {
  Edges(area, Outline, Light);
  Edges(Inset(area, 1), Light, Outline);
}

// Rings that fade outward, around an area a little lower than the one that casts them.
void FramePainter::Shadow(Rect area) const {
  constexpr int Rings = 8;
  constexpr int Drop = 2;
  const Rect core = Inset(area, Drop).Moved({0, Drop * line_});
  for (int ring = 1; ring <= Rings; ++ring) {
    const int nearness = Rings + 1 - ring;
    const Tint tint{PureBlack, static_cast<unsigned>(nearness * nearness)};
    Edges(Inset(core, -ring), tint, tint);
  }
}

}  // namespace kpt::kit
