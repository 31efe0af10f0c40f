#pragma once

#include <cstdint>

#include "kit/palette.h"

namespace kpt::kit {

// 0xRRGGBB.
using Rgb = std::uint32_t;

inline constexpr Rgb PureBlack = 0x000000;
inline constexpr Rgb PureWhite = 0xFFFFFF;
inline constexpr unsigned Opaque = 255;

// `over` laid on `under` with an opacity from 0 to Opaque.
constexpr Rgb Blend(Rgb under, Rgb over, unsigned opacity) {
  const auto channel = [=](Rgb bits) {
    return (((under & bits) * (Opaque - opacity) + (over & bits) * opacity) / Opaque) & bits;
  };
  return channel(0xFF0000) | channel(0x00FF00) | channel(0x0000FF);
}

// The sixteen colours, toned down for large areas.
Rgb ToRgb(Colour colour);

}  // namespace kpt::kit
