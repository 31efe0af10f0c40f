#include "kit/text/cell_look.h"

#include <array>
#include <cwchar>

namespace kpt::kit {
namespace {

constexpr std::u32string_view Drawn = U"─│┌┐└┘├┤═║╔╗╚╝░█▲▼◄►≡";
constexpr std::u32string_view DrawnInAscii = U"-|++++++=|++++:#^v<>=";
static_assert(Drawn.size() == DrawnInAscii.size());

// Both in the order of Colour. The 256 are preferred because no theme of the user's redefines them.
constexpr std::array<int, ColourCount> Among16{0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
constexpr std::array<int, ColourCount> Among256{234, 25, 29,  73,  124, 97,  130, 253,
                                                242, 75, 114, 153, 210, 176, 222, 231};
constexpr int ExtendedColours = 256;

char32_t Showable(char32_t character, bool unicode) {
  if (character >= U' ' && character <= U'~') return character;
  if (unicode) return wcwidth(static_cast<wchar_t>(character)) == 1 ? character : U'?';
  const std::size_t drawn = Drawn.find(character);
  return drawn == std::u32string_view::npos ? U'?' : DrawnInAscii[drawn];
}

bool IsBright(Colour colour) { return colour >= Colour::DarkGray; }
bool IsPale(Colour colour) { return colour == Colour::LightGray || colour >= Colour::LightGreen; }

Colour Dimmed(Colour colour) { return static_cast<Colour>(static_cast<int>(colour) % FewestColours); }

// Bold stands in for a bright foreground, and cyan for the white that sets a field off from a grey window. Text that
// would vanish into its new background turns black or grey.
void ReduceToEightColours(Palette& palette) {
  const Colour background = palette.background == Colour::White ? Colour::Cyan : Dimmed(palette.background);
  if (palette.foreground == background && palette.background != background) {
    palette.foreground = background == Colour::Black ? Colour::LightGray : Colour::Black;
  }
  palette.emphasis.bold = IsBright(palette.foreground);
  palette.foreground = Dimmed(palette.foreground);
  palette.background = background;
}

}  // namespace

CellLook LookOf(const Cell& cell, const TerminalAbilities& terminal) {
  const char32_t character = Showable(cell.character, terminal.unicode);
  Palette palette = cell.palette;
  if (terminal.colours < FewestColours) {
    if (cell.hotKey) palette.emphasis.underline = !palette.emphasis.underline;
    return {.character = character, .emphasis = palette.emphasis};
  }

  palette.emphasis = {.underline = cell.hotKey && terminal.underlineInColour};
  if (cell.hotKey && !terminal.underlineInColour) {
    palette.foreground = IsPale(palette.background) ? Colour::Red : Colour::Yellow;
  }
  // Terminals with more than 256 colours take numbers from 8 upward as red, green and blue.
  if (terminal.colours < ColourCount || terminal.colours > ExtendedColours) ReduceToEightColours(palette);
  const auto& numbers = terminal.colours == ExtendedColours ? Among256 : Among16;
  return {character, numbers[static_cast<int>(palette.foreground)], numbers[static_cast<int>(palette.background)],
          palette.emphasis};
}

}  // namespace kpt::kit
