/*
 * Holds the colour schemes and applies the one that the settings choose. ApplyStoredColours reads
 * a scheme number and a background colour, looks the scheme up through ColourScheme, and hands
 * both to the window manager. The palettes are constants that last as long as the program, so a
 * reference to one stays valid.
 */
#include "frame/colour_schemes.h"

#include <array>

namespace kpt {
namespace {

using enum kit::Colour;

// Wine red on white.
constexpr kit::PaletteMap Bordeaux{
    .window = {Black, White},
    .title = {White, Red},
    .field = {Black, LightGray},
    .focusedField = {Black, Yellow},
    .selection = {White, Red},
    .button = {Red, LightGray},
    .menu = {Red, LightGray},
    .disabledText = DarkGray,
    .message = {Black, White},
    .messageTitle = {White, Magenta},
    .help = {Black, LightGray},
    .helpTitle = {White, Red},
};

// Straw, earth and leaf.
constexpr kit::PaletteMap Harvest{
    .window = {Black, LightGray},
    .title = {White, Brown},
    .field = {Black, White},
    .focusedField = {Black, LightGreen},
    .selection = {White, Green},
    .button = {Black, Yellow},
    .menu = {Black, Yellow},
    .disabledText = DarkGray,
    .message = {Black, White},
    .messageTitle = {White, Red},
    .help = {Black, White},
    .helpTitle = {White, Green},
};

// Greys on black, for a dim workshop.
constexpr kit::PaletteMap Steel{
    .window = {LightGray, Black},
    .title = {Black, Cyan},
    .field = {White, DarkGray},
    .focusedField = {Black, LightGray},
    .selection = {Black, LightBlue},
    .button = {White, DarkGray},
    .menu = {White, Black},
    .disabledText = Cyan,
    .message = {White, Black},
    .messageTitle = {Black, LightRed},
    .help = {LightGray, Black},
    .helpTitle = {Black, LightGray},
};

// Foam and sand on deep blue.
constexpr kit::PaletteMap Ocean{
    .window = {White, Blue},
    .title = {Black, LightBlue},
    .field = {Black, LightCyan},
    .focusedField = {Black, White},
    .selection = {Black, Yellow},
    .button = {Blue, LightCyan},
    .menu = {White, Black},
    .disabledText = LightGreen,
    .message = {White, Blue},
    .messageTitle = {Black, LightRed},
    .help = {Black, LightCyan},
    .helpTitle = {Black, LightGreen},
};

// The order must follow SchemeWords, since a scheme is known only by its place. A scheme too many
// does not compile, but one too few would leave an empty palette at the end.
constexpr std::array<kit::PaletteMap, SchemeWords.size()> Schemes{Bordeaux, Harvest, Steel, Ocean};

}  // namespace

// Throws std::out_of_range for a number that has no scheme, so a number from outside is to be
// checked first.
const kit::PaletteMap& ColourScheme(int number) { return Schemes.at(number); }

void ApplyStoredColours(Services& services) {
  const int scheme = services.settings.ReadSymbol(SchemeKey, BuiltInPalette);
  // A stored 2 selects Steel, while 4 or more changes nothing. The background is tested
  // separately, so it is still applied when the scheme is not.
  if (scheme < std::ssize(Schemes)) services.windows.SetPalettes(ColourScheme(scheme));
  const int background = services.settings.ReadSymbol(BackgroundKey, BuiltInPalette);
  if (background < kit::ColourCount) services.windows.SetBackground(static_cast<kit::Colour>(background));
}

}  // namespace kpt
