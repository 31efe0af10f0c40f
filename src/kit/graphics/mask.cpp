/*
 * Turns a polygon into a mask with smooth edges by testing sixteen points in each pixel. The
 * polygon closes itself from its last corner to its first and needs at least one corner.
 */
#include "kit/graphics/mask.h"

#include "kit/graphics/rgb.h"

namespace kpt::kit {
namespace {

constexpr int SamplesPerSide = 4;

// A point is inside when a ray from it to the right crosses an odd number of edges.
bool IsInside(double x, double y, std::span<const Point> corners) {
  bool inside = false;
  Point from = corners.back();
  for (const Point to : corners) {
    // Counting an edge by one end alone keeps a shared corner from counting twice. It also skips
    // level edges, so the division is never by zero.
    if ((from.y > y) != (to.y > y) && x < from.x + (y - from.y) * (to.x - from.x) / (to.y - from.y)) inside = !inside;
    from = to;
  }
  return inside;
}

std::uint8_t Coverage(Point pixel, std::span<const Point> corners) {
  const auto offset = [](int sample) { return (sample + 0.5) / SamplesPerSide; };
  unsigned hits = 0;
  for (int y = 0; y < SamplesPerSide; ++y) {
    for (int x = 0; x < SamplesPerSide; ++x) {
      if (IsInside(pixel.x + offset(x), pixel.y + offset(y), corners)) ++hits;
    }
  }
  // With 8 of 16 points inside, the coverage is half of Opaque.
  return static_cast<std::uint8_t>(hits * Opaque / (SamplesPerSide * SamplesPerSide));
}

}  // namespace

Mask FillPolygon(Size size, std::span<const Point> corners) {
  Mask mask{.size = size};
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) mask.coverage.push_back(Coverage({x, y}, corners));
  }
  return mask;
}

}  // namespace kpt::kit
