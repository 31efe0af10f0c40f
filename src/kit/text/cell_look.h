// How a cell is shown on terminals of greater and lesser ability.
#pragma once

#include "kit/cell_display.h"

namespace kpt::kit {

struct TerminalAbilities {
  int colours = 0;
  bool unicode = false;
  bool underlineInColour = true;
};

// The colours are the terminal's own numbers, and mean nothing where it has none.
struct CellLook {
  char32_t character = U' ';
  int foreground = 0;
  int background = 0;
  Emphasis emphasis;
};

// The character is always a printable one that takes exactly one column.
CellLook LookOf(const Cell& cell, const TerminalAbilities& terminal);

inline constexpr int FewestColours = 8;

}  // namespace kpt::kit
