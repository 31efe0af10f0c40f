#pragma once

#include <map>
#include <optional>
#include <vector>

#include "kit/display.h"
#include "kit/graphics/canvas.h"

namespace kpt::kit {

// The kit's glyphs, drawn from outlines so that they are sharp at any size.
class Icons {
 public:
  // Each is a square with a side of so many pixels.
  explicit Icons(int side) : size_{side, side} {}

  void Draw(Canvas& canvas, Rect area, Glyph glyph, Rgb foreground);

 private:
  struct Layer {
    Mask mask;
    std::optional<Rgb> colour;
  };

  std::vector<Layer> Rasterise(Glyph glyph) const;

  Size size_;
  std::map<Glyph, std::vector<Layer>> layers_;
};

}  // namespace kpt::kit
