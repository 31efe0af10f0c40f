#pragma once

#include "kit/display.h"
#include "kit/graphics/canvas.h"

namespace kpt::kit {

// Draws the kit's frames as raised and sunken surfaces, lit from the top left.
class FramePainter {
 public:
  // `line` is the width of the finest line, in pixels.
  FramePainter(Canvas& canvas, Size cell, int line) : canvas_(canvas), cell_(cell), line_(line) {}

  void Draw(Rect area, Frame frame, Palette palette) const;

 private:
  struct Tint {
    Rgb colour;
    unsigned opacity;
  };

  Rect Inset(Rect area, int lines) const { return area.Inset(lines * line_, lines * line_); }
  void Edges(Rect area, Tint topLeft, Tint bottomRight) const;
  void Rule(Rect across, int top) const;
  void Raised(Rect area, Rgb face, Tint light) const;
  void Sunken(Rect area, Rgb face) const;
  void Floating(Rect area, Rgb face) const;
  void Button(Rect area, Rgb face) const;
  void Table(Rect area, Rgb face) const;
  void MenuBar(Rect area, Rgb face) const;
  void Shadow(Rect area) const;

  static constexpr Tint Light{PureWhite, 170};
  static constexpr Tint Glint{PureWhite, 50};
  static constexpr Tint Shade{PureBlack, 16};
  static constexpr Tint Hairline{PureBlack, 50};
  static constexpr Tint Outline{PureBlack, 70};
  static constexpr Tint DarkOutline{PureBlack, 105};

  Canvas& canvas_;
  Size cell_;
  int line_;
};

}  // namespace kpt::kit
