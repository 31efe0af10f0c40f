#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "kit/geometry.h"
#include "kit/graphics/mask.h"
#include "kit/graphics/rgb.h"

namespace kpt::kit {

// A picture kept as the list of its strokes. Each tile of it has a fingerprint of the strokes that touch the tile, so
// that what has changed is known without making a pixel, and without a second copy of the screen.
class Canvas {
 public:
  // After either, the next picture counts as wholly changed.
  void Resize(Size size);
  void Forget() { lastFingerprints_.clear(); }

  void SetClip(Rect area) { clip_ = area.Intersection(Rect::At({}, size_)); }
  void Fill(Rect area, Rgb colour, unsigned opacity = Opaque);
  // The mask is known by its address, so it must stay where and as it is for as long as the canvas is used.
  void Stamp(Point origin, const Mask& mask, Rgb colour);

  // The areas in which this picture differs from the one before.
  std::vector<Rect> Changes() const;
  // The pixels of an area, line by line.
  std::vector<Rgb> Render(Rect area) const;
  void StartNextPicture();

 private:
  struct Stroke {
    Rect area;
    Rgb colour = PureBlack;
    unsigned opacity = Opaque;
    const Mask* mask = nullptr;
    Point maskOrigin;

    bool Hides(Rect other) const { return mask == nullptr && opacity == Opaque && area.Intersection(other) == other; }
    std::uint64_t Fingerprint(std::uint64_t beneath, Rect tile) const;
    void PaintLine(Point start, std::span<Rgb> pixels) const;
  };

  void Add(Stroke stroke);
  Rect TileArea(int column, int row) const;
  std::size_t TileIndex(int column, int row) const;

  Size size_;
  Size tileCount_;
  Rect clip_;
  std::vector<Stroke> strokes_;
  std::vector<std::uint64_t> fingerprints_;
  std::vector<std::uint64_t> lastFingerprints_;
};

}  // namespace kpt::kit
