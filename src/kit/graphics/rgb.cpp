#include "kit/graphics/rgb.h"

namespace kpt::kit {

Rgb ToRgb(Colour colour) {
  switch (colour) {
    case Colour::Black: return 0x1A1E24;
    case Colour::Blue: return 0x27508C;
    case Colour::Green: return 0x2F7D4B;
    case Colour::Cyan: return 0x5FA8B8;
    case Colour::Red: return 0xB3312C;
    case Colour::Magenta: return 0x86459B;
    case Colour::Brown: return 0x9A6425;
    case Colour::LightGray: return 0xDDE0E5;
    case Colour::DarkGray: return 0x68707C;
    case Colour::LightBlue: return 0x6C9EE8;
    case Colour::LightGreen: return 0x86D99A;
    case Colour::LightCyan: return 0xB5E6F0;
    case Colour::LightRed: return 0xF2837B;
    case Colour::LightMagenta: return 0xDB9BE6;
    case Colour::Yellow: return 0xFFE07A;
    case Colour::White: return PureWhite;
  }
  return PureBlack;
}

}  // namespace kpt::kit
