/*
 * Checks that turning a cell into terminal colours and emphasis keeps text readable and hot keys
 * visible, from terminals without colour to those with 24-bit colour.
 */
#include "kit/text/cell_look.h"

#include <gtest/gtest.h>

namespace kpt::kit {
namespace {

TEST(CellLook, DifferentColoursStayApartOnEveryColourTerminal) {
  for (const int colours : {8, 16, 88, 256, 1 << 24}) {
    for (int pair = 0; pair < ColourCount * ColourCount; ++pair) {
      const Palette palette{static_cast<Colour>(pair / ColourCount), static_cast<Colour>(pair % ColourCount)};
      if (palette.foreground == palette.background) continue;
      const CellLook look = LookOf({U'x', palette}, {.colours = colours});
      // On a terminal with few colours two different ones may fall together, and then bold has to
      // tell the text from its ground.
      EXPECT_TRUE(look.foreground != look.background || look.emphasis.bold) << colours << ": " << pair;
      EXPECT_LT(std::max(look.foreground, look.background), colours);
    }
  }
}

TEST(CellLook, AHotKeyStandsOutOnEveryTerminal) {
  const Palette palette{Colour::Black, Colour::LightGray, {.underline = true}};
  for (const TerminalAbilities terminal :
       {TerminalAbilities{.colours = 0}, {.colours = 256}, {.colours = 8, .underlineInColour = false}}) {
    const CellLook plain = LookOf({U'x', palette, false}, terminal);
    const CellLook hot = LookOf({U'x', palette, true}, terminal);
    // Where underlining does not go with colour, the hot key must change its foreground instead.
    EXPECT_TRUE(terminal.underlineInColour ? hot.emphasis != plain.emphasis : hot.foreground != plain.foreground);
  }
}

}  // namespace
}  // namespace kpt::kit
