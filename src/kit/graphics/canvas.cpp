/*
 * Records a picture as a list of strokes and finds out which parts differ from the picture before.
 * Each stroke is clipped, stored, and mixed into a fingerprint for every tile it touches.
 * Changes() compares these with the fingerprints of the last picture, and Render() works out
 * pixels from the strokes only for the area asked for. StartNextPicture() drops the strokes, so
 * both must be called before it.
 */
#include "kit/graphics/canvas.h"

#include <algorithm>

namespace kpt::kit {
namespace {

constexpr Size Tile{64, 32};
constexpr std::uint64_t Blank = 1;

// Mixes with the multiplier of Fibonacci hashing, and folds the high bits back so that every bit counts.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
  hash = (hash ^ value) * 0x9E3779B97F4A7C15;
  return hash ^ (hash >> 29U);
}

std::uint64_t Mix(std::uint64_t hash, int first, int second) {
  return Mix(Mix(hash, static_cast<std::uint64_t>(first)), static_cast<std::uint64_t>(second));
}

std::size_t IndexIn(Rect area, Point position) {
  const int index = (position.y - area.top) * area.width + position.x - area.left;
  return static_cast<std::size_t>(index);
}

}  // namespace

void Canvas::Resize(Size size) {
  size_ = size;
  // Rounds up, so that a partly filled tile at the right or bottom counts: 100 by 33 needs 2 by 2
  // tiles.
  tileCount_ = {(size.width + Tile.width - 1) / Tile.width, (size.height + Tile.height - 1) / Tile.height};
  // The swap in StartNextPicture() then leaves no last fingerprints, and Changes() reports every
  // tile.
  fingerprints_.clear();
  StartNextPicture();
}

void Canvas::StartNextPicture() {
  clip_ = Rect::At({}, size_);
  strokes_.clear();
  lastFingerprints_.swap(fingerprints_);
  // The index of the first tile below the last row equals the number of tiles.
  fingerprints_.assign(TileIndex(0, tileCount_.height), Blank);
}

void Canvas::Fill(Rect area, Rgb colour, unsigned opacity) {
  Add({.area = area, .colour = colour, .opacity = opacity});
}

void Canvas::Stamp(Point origin, const Mask& mask, Rgb colour) {
  // The stroke keeps a pointer, so the mask must live until the picture has been rendered.
  // Clipping may cut the area, so the origin is kept apart to find the right place in the mask.
  Add({.area = Rect::At(origin, mask.size), .colour = colour, .mask = &mask, .maskOrigin = origin});
}

void Canvas::Add(Stroke stroke) {
  stroke.area = stroke.area.Intersection(clip_);
  if (stroke.area.Empty()) return;
  strokes_.push_back(stroke);
  // A stroke from 60 up to 70 across touches columns 0 and 1, as column 2 starts at 128.
  for (int row = stroke.area.top / Tile.height; row * Tile.height < stroke.area.Bottom(); ++row) {
    for (int column = stroke.area.left / Tile.width; column * Tile.width < stroke.area.Right(); ++column) {
      std::uint64_t& fingerprint = fingerprints_[TileIndex(column, row)];
      fingerprint = stroke.Fingerprint(fingerprint, TileArea(column, row));
    }
  }
}

std::vector<Rect> Canvas::Changes() const {
  std::vector<Rect> changes;
  for (int row = 0; row < tileCount_.height; ++row) {
    for (int column = 0; column < tileCount_.width; ++column) {
      const std::size_t index = TileIndex(column, row);
      if (!lastFingerprints_.empty() && lastFingerprints_[index] == fingerprints_[index]) continue;
      const Rect tile = TileArea(column, row);
      // Joins changed neighbours in a row into one rectangle. Rows stay separate.
      if (!changes.empty() && changes.back().top == tile.top && changes.back().Right() == tile.left) {
        changes.back().width += tile.width;
      } else {
        changes.push_back(tile);
      }
    }
  }
  return changes;
}

std::vector<Rgb> Canvas::Render(Rect area) const {
  std::vector<Rgb> pixels(IndexIn(area, {area.left, area.Bottom()}));
  // Looks from the top down for the last stroke that hides the whole area, as nothing beneath it
  // can show. A reverse iterator's base() lies one past its element, hence the step back.
  const auto ground = std::find_if(strokes_.rbegin(), strokes_.rend(), [=](auto& each) { return each.Hides(area); });
  for (auto stroke = ground == strokes_.rend() ? strokes_.begin() : ground.base() - 1; stroke != strokes_.end();
       ++stroke) {
    const Rect part = stroke->area.Intersection(area);
    if (part.Empty()) continue;
    for (Point start = part.Origin(); start.y < part.Bottom(); ++start.y) {
      stroke->PaintLine(start, std::span(pixels).subspan(IndexIn(area, start), static_cast<std::size_t>(part.width)));
    }
  }
  return pixels;
}

Rect Canvas::TileArea(int column, int row) const {
  return Rect::At({column * Tile.width, row * Tile.height}, Tile).Intersection(Rect::At({}, size_));
}

std::size_t Canvas::TileIndex(int column, int row) const { return IndexIn(Rect::At({}, tileCount_), {column, row}); }

std::uint64_t Canvas::Stroke::Fingerprint(std::uint64_t beneath, Rect tile) const {
  const Rect part = area.Intersection(tile);
  // A stroke that hides the tile starts the hash afresh, so a change beneath it does not mark the
  // tile as changed. Only the part inside the tile is mixed in, for the same reason.
  std::uint64_t hash = Mix(Mix(Hides(tile) ? Blank : beneath, colour), opacity);
  hash = Mix(Mix(hash, part.left, part.top), part.width, part.height);
  // The mask counts by its address and not its contents, so a changed mask at the same address
  // goes unnoticed.
  return Mix(Mix(hash, reinterpret_cast<std::uintptr_t>(mask)), maskOrigin.x, maskOrigin.y);
}

void Canvas::Stroke::PaintLine(Point start, std::span<Rgb> pixels) const {
  if (mask != nullptr) {
    // For a mask 8 wide with its origin at x 10, a first line clipped to start at x 13 begins at
    // coverage 3.
    std::size_t index = IndexIn(Rect::At(maskOrigin, mask->size), start);
    for (Rgb& pixel : pixels) pixel = Blend(pixel, colour, mask->coverage[index++]);
  } else if (opacity == Opaque) {
    std::fill(pixels.begin(), pixels.end(), colour);
  } else {
    for (Rgb& pixel : pixels) pixel = Blend(pixel, colour, opacity);
  }
}

}  // namespace kpt::kit
