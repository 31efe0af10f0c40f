/*
 * Tests the window that picks a foreground scheme and a background colour, and the settings that
 * carry them to the next start. A choice acts on the window manager at once, while the settings
 * change only on OK. Each test therefore compares two things: the colours in use and the raw text
 * of the settings.
 */
#include <gmock/gmock.h>

#include "frame/colour_schemes.h"
#include "frame/wn_colour_manager.h"
#include "support/desktop_bench.h"

namespace kpt {
namespace {

using kit::Colour;

class ColourManager : public testing::Test, public test::DesktopBench {
 protected:
  // Imitates a program start. Palettes and background are reset first because a test may start
  // several times with the same window manager, and colours left from the previous round would
  // hide a failure to load.
  void StartWith(std::string_view settings) {
    host.directory.Write("KPT.INI", settings);
    windows.SetPalettes({});
    windows.SetBackground(kit::DefaultBackground);
    ApplyStoredColours(services);
    windows.Add(std::make_unique<WN_COLOUR_MANAGER>(services));
  }
  void Choose(char32_t menu, std::string_view entry) {
    Press({kit::Alt(menu)});
    ClickOn(entry);
  }
  std::pair<kit::PaletteMap, Colour> Colours() const { return {windows.Palettes(), windows.Background()}; }
  std::string Settings() const { return host.directory.Read("KPT.INI"); }

  // Written in lower case on purpose: the words must be recognised in any case. An unchanged file
  // keeps this spelling, while names stored by OK are in capitals.
  const std::string harvestOnRed = "FGRNDPALETTE = \"harvest\"\r\nBGRNDPALETTE = \"red\"\r\n";
  // An empty palette map means that no scheme is applied.
  const std::pair<kit::PaletteMap, Colour> builtIn{{}, kit::DefaultBackground};
};

TEST_F(ColourManager, AChoiceShowsAtOnceAndOkKeepsItForTheNextStart) {
  StartWith("");
  Choose('b', "WHITE");
  Choose('l', "OCEAN");
  EXPECT_EQ(Colours(), std::pair(ColourScheme(3), Colour::White));
  // Nothing is stored yet, although the new colours already show.
  EXPECT_EQ(Settings(), "");
  Press({kit::Alt('o')});
  EXPECT_EQ(windows.Top(), nullptr);
  EXPECT_EQ(Settings(), "FGRNDPALETTE = \"OCEAN\"\r\nBGRNDPALETTE = \"WHITE\"\r\n");
  StartWith(Settings());
  EXPECT_EQ(Colours(), std::pair(ColourScheme(3), Colour::White));
}

TEST_F(ColourManager, DefaultTakesBackBothColours) {
  StartWith(harvestOnRed);
  Choose('l', "DEFAULT");
  Press({kit::Alt('o')});
  EXPECT_EQ(Colours(), builtIn);
  EXPECT_EQ(Settings(), "FGRNDPALETTE = \"ZINC\"\r\nBGRNDPALETTE = \"ZINC\"\r\n");
}

TEST_F(ColourManager, CancelAndExitUndoAChoiceAndEscKeepsItUnstored) {
  for (const kit::Key key : {kit::Alt('c'), kit::Alt('x'), kit::keys::Escape}) {
    StartWith(harvestOnRed);
    Choose('l', "BORDEAUX");
    Choose('b', "BLACK");
    Press({key});
    EXPECT_EQ(windows.Top(), nullptr);
    // Cancel and Exit are Alt keys and bring back the colours loaded at the start, scheme 1 on
    // red. Escape has no Alt and leaves the chosen scheme 0 on black in use. In no case is the
    // file touched.
    EXPECT_EQ(Colours(), key.alt ? std::pair(ColourScheme(1), Colour::Red) : std::pair(ColourScheme(0), Colour::Black));
    EXPECT_EQ(Settings(), harvestOnRed);
  }
}

TEST_F(ColourManager, AWordThatNamesNoSchemeLeavesTheBuiltInColours) {
  // RED is a valid background but not a foreground scheme, and PLAID is neither, so both entries
  // are ignored.
  StartWith("FGRNDPALETTE = \"RED\"\nBGRNDPALETTE = \"PLAID\"\n");
  EXPECT_EQ(Colours(), builtIn);
}

}  // namespace
}  // namespace kpt
