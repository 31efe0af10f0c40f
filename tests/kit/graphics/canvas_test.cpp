/*
 * Checks how colours are mixed by coverage and cut to the clip, and which parts of a picture are
 * reported as changed since the last one.
 */
#include "kit/graphics/canvas.h"

#include <gmock/gmock.h>

namespace kpt::kit {
namespace {

using testing::ElementsAre;

TEST(Canvas, BlendsAndClipsItsStrokes) {
  const Mask mask{.size = {3, 1}, .coverage = {255, 51, 0}};
  Canvas canvas;
  canvas.Resize({4, 2});
  canvas.Fill({-5, -5, 50, 50}, 0x0000FF);
  // A strength of 102 out of 255 is 40 percent: green gets 102 (0x66) and blue keeps 153 (0x99).
  canvas.Fill({3, 0, 1, 1}, 0x00FF00, 102);
  canvas.SetClip({1, 1, 9, 9});
  // The full first pixel is left of the clip; the second, at 51, mixes to red 51 (0x33) and blue
  // 204 (0xCC).
  canvas.Stamp({0, 1}, mask, 0xFF0000);
  canvas.Stamp({3, 1}, mask, 0xFF0000);
  EXPECT_THAT(canvas.Render({0, 0, 4, 2}), ElementsAre(0x0000FF, 0x0000FF, 0x0000FF, 0x006699,  //
                                                       0x0000FF, 0x3300CC, 0x0000FF, 0xFF0000));
}

TEST(Canvas, ReportsOnlyTheTilesThatLookDifferent) {
  const Mask one{.size = {2, 1}, .coverage = {255, 0}};
  const Mask other{.size = {2, 1}, .coverage = {0, 255}};
  Canvas canvas;
  canvas.Resize({200, 40});
  const auto paint = [&](Point origin, const Mask& mask, Rgb colour = PureWhite) {
    canvas.StartNextPicture();
    canvas.Fill({0, 0, 200, 40}, PureBlack);
    canvas.Stamp(origin, mask, colour);
  };

  paint({63, 0}, one);
  EXPECT_THAT(canvas.Changes(), ElementsAre(Rect{0, 0, 200, 32}, Rect{0, 32, 200, 8}));
  paint({63, 0}, one);
  EXPECT_THAT(canvas.Changes(), ElementsAre());
  paint({63, 0}, other);
  // The mask covers columns 63 and 64, on both sides of a tile border, and the two tiles are
  // joined into one rectangle.
  EXPECT_THAT(canvas.Changes(), ElementsAre(Rect{0, 0, 128, 32}));
  paint({195, 35}, other);
  EXPECT_THAT(canvas.Changes(), ElementsAre(Rect{0, 0, 128, 32}, Rect{192, 32, 8, 8}));
  paint({195, 35}, other, 0xFF0000);
  EXPECT_THAT(canvas.Changes(), ElementsAre(Rect{192, 32, 8, 8}));
  canvas.Forget();
  EXPECT_EQ(canvas.Changes().size(), 2U);
}

}  // namespace
}  // namespace kpt::kit
