#pragma once

#include <cstdint>

namespace kpt::kit {

// The sixteen colours of a PC screen, in their customary order.
enum class Colour : std::uint8_t {
  Black,
  Blue,
  Green,
  Cyan,
  Red,
  Magenta,
  Brown,
  LightGray,
  DarkGray,
  LightBlue,
  LightGreen,
  LightCyan,
  LightRed,
  LightMagenta,
  Yellow,
  White,
};

inline constexpr int ColourCount = 16;

// What stands in for colour on a terminal that has none.
struct Emphasis {
  bool reverse = false;
  bool bold = false;
  bool underline = false;
  bool dim = false;

  friend constexpr bool operator==(Emphasis, Emphasis) = default;
};

// How one thing looks in one state.
struct Palette {
  Colour foreground = Colour::LightGray;
  Colour background = Colour::Black;
  Emphasis emphasis;

  friend constexpr bool operator==(Palette, Palette) = default;
};

}  // namespace kpt::kit
