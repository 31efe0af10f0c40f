#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "kit/geometry.h"

namespace kpt::kit {

// A shape without colour: how much of each pixel it covers, from 0 to 255, line by line.
struct Mask {
  Size size;
  std::vector<std::uint8_t> coverage;
};

// The inside of a polygon, with smooth edges. The corners lie between pixels.
Mask FillPolygon(Size size, std::span<const Point> corners);

}  // namespace kpt::kit
