/*
 * Maps each palette colour to a fixed 0xRRGGBB value through a single switch.
 */
#include "kit/graphics/rgb.h"

namespace kpt::kit {

Rgb ToRgb(Colour colour) {
  switch (colour) {
    case Colour::Black: return 0x1A1E24;
    case Colour::Blue: return 0x2A5494;
    case Colour::Green: return 0x2F7D4B;
    case Colour::Cyan: return 0x7399AC;
    case Colour::Red: return 0xAE3A35;
    case Colour::Magenta: return 0x86459B;
    case Colour::Brown: return 0x9A6425;
    case Colour::LightGray: return 0xE6E8EC;
    case Colour::DarkGray: return 0x68707C;
    case Colour::LightBlue: return 0x6C9EE8;
    case Colour::LightGreen: return 0x9CD6AC;
    case Colour::LightCyan: return 0xD5ECFA;
    case Colour::LightRed: return 0xF2837B;
    case Colour::LightMagenta: return 0xDB9BE6;
    case Colour::Yellow: return 0xFFE07A;
    case Colour::White: return PureWhite;
  }
  // Reached only by a value outside the cases, such as one cast from a number. Without this
  // return, such a call would be undefined behaviour.
  return PureBlack;
}

}  // namespace kpt::kit
