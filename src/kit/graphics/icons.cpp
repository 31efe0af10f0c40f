/*
 * Draws glyphs from polygons laid out on a grid of 16 by 16. On first use a glyph's corners are
 * scaled to the icon's size and each polygon becomes a coverage mask; after that the masks are
 * just stamped. A glyph's shapes are listed from back to front, since later ones are stamped over
 * earlier ones.
 */
#include "kit/graphics/icons.h"

namespace kpt::kit {
namespace {

constexpr int Grid = 16;

constexpr Rgb Slate = 0x4A5566;
constexpr Rgb Steel = 0xC3CAD4;
constexpr Rgb Denim = 0x4A7BC4;
constexpr Rgb Lamp = 0x2FAE5A;
constexpr Rgb Ochre = 0xC9922A;
constexpr Rgb Manila = 0xF5CB66;

// A polygon on a square grid. Without a colour of its own it has that of the text.
struct Shape {
  std::vector<Point> corners;
  std::optional<Rgb> colour;
};

std::vector<Point> Box(int left, int top, int right, int bottom) {
  return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

// The outline of a window, with a heavier top edge.
Shape Pane(int left, int top, int right, int bottom) {
  // One polygon makes both the outer and the inner border. It goes round the outside, steps in at
  // top + 2, goes round the opening and returns along the same height, so the seam has no width.
  // The top edge is 2 units thick and the others 1.
  return {{{left, top},
           {right, top},
           {right, bottom},
           {left, bottom},
           {left, top + 2},
           {left + 1, top + 2},
           {left + 1, bottom - 1},
           {right - 1, bottom - 1},
           {right - 1, top + 2},
           {left, top + 2}}};
}

std::vector<Shape> FolderShapes() {
  return {{{{1, 2}, {6, 2}, {8, 4}, {15, 4}, {15, 14}, {1, 14}}, Ochre}, {Box(2, 6, 14, 13), Manila}};
}

std::vector<Shape> ShapesOf(Glyph glyph) {
  switch (glyph) {
    case Glyph::System: return {{Box(2, 3, 14, 5)}, {Box(2, 7, 14, 9)}, {Box(2, 11, 14, 13)}};
    case Glyph::Maximize: return {Pane(2, 3, 14, 13)};
    case Glyph::Restore:
      // Both windows have the text's colour, so the front one could not hide the one behind. The
      // rear shape is therefore just the part that would show, kept one unit or more away from the
      // front pane.
      return {Pane(2, 6, 11, 14), {{{5, 2}, {14, 2}, {14, 10}, {12, 10}, {12, 9}, {13, 9}, {13, 4}, {5, 4}}}};
    case Glyph::ScrollUp: return {{{{4, 10}, {8, 5}, {12, 10}}}};
    case Glyph::ComboArrow:
    case Glyph::ScrollDown: return {{{{4, 6}, {8, 11}, {12, 6}}}};
    case Glyph::ScrollLeft: return {{{{10, 4}, {5, 8}, {10, 12}}}};
    case Glyph::ScrollRight: return {{{{6, 4}, {11, 8}, {6, 12}}}};
    case Glyph::Floppy:
      return {{{{2, 2}, {12, 2}, {14, 4}, {14, 14}, {2, 14}}, Denim},
              {Box(5, 2, 11, 6), Steel},
              {Box(8, 3, 10, 5), Slate},
              {Box(4, 8, 12, 13), PureWhite}};
    case Glyph::FixedDisk:
      return {{{{3, 3}, {13, 3}, {15, 8}, {15, 13}, {1, 13}, {1, 8}}, Slate},
              {{{4, 4}, {12, 4}, {14, 8}, {2, 8}}, Steel},
              {Box(2, 9, 14, 12), Steel},
              {Box(11, 10, 13, 11), Lamp}};
    case Glyph::OtherDrive:
      return {{Box(1, 5, 15, 12), Slate},
              {Box(2, 6, 14, 11), Steel},
              {Box(3, 8, 10, 9), Slate},
              {Box(11, 7, 13, 10), Denim}};
    case Glyph::Parent: {
      std::vector<Shape> shapes = FolderShapes();
      shapes.push_back({{{8, 6}, {12, 10}, {9, 10}, {9, 13}, {7, 13}, {7, 10}, {4, 10}}, Slate});
      return shapes;
    }
    case Glyph::Folder: return FolderShapes();
  }
  return {};
}

}  // namespace

// The text's colour is filled in when stamping, so one set of masks serves every palette. Map
// entries stay in place and their layers are not changed once made, which the canvas needs, as it
// knows a mask by its address.
void Icons::Draw(Canvas& canvas, Rect area, Glyph glyph, Rgb foreground) {
  const auto [entry, isNew] = layers_.try_emplace(glyph);
  if (isNew) entry->second = Rasterise(glyph);
  const Point origin = area.Origin() + Point{(area.width - size_.width) / 2, (area.height - size_.height) / 2};
  for (const Layer& layer : entry->second) canvas.Stamp(origin, layer.mask, layer.colour.value_or(foreground));
}

std::vector<Icons::Layer> Icons::Rasterise(Glyph glyph) const {
  const auto toPixels = [this](int onGrid) { return (onGrid * size_.width + Grid / 2) / Grid; };
  std::vector<Layer> layers;
  for (Shape& shape : ShapesOf(glyph)) {
    for (Point& corner : shape.corners) corner = {toPixels(corner.x), toPixels(corner.y)};
    layers.push_back({FillPolygon(size_, shape.corners), shape.colour});
  }
  return layers;
}

}  // namespace kpt::kit
