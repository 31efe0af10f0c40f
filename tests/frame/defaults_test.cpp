/*
 * Tests the window for the default ports, directory and file extension. Each test writes the
 * settings, opens the window and works it by keys. Only OK stores the entries, and it does so only
 * when they are valid; otherwise a wrong entry is reported and replaced. Comparing the raw
 * settings text shows whether anything was written, since the program puts blanks around the
 * equals sign and the test input has none.
 */
#include <gmock/gmock.h>

#include "frame/wn_defaults.h"
#include "support/desktop_bench.h"

namespace kpt {
namespace {

namespace keys = kit::keys;

class Defaults : public testing::Test, public test::DesktopBench {
 protected:
  void OpenWith(std::string_view settings) {
    host.directory.Write("KPT.INI", settings);
    windows.Add(std::make_unique<WN_DEFAULTS>(services));
  }
  std::string Settings() const { return host.directory.Read("KPT.INI"); }
};

TEST_F(Defaults, OkWritesAllFourAndKeepsALongPathWholeAndInItsCase) {
  // The directory must exist or OK would refuse it. Its name has a blank, mixed case and over 100
  // characters, to show that the path is neither cut nor changed to capitals on its way to the
  // settings and back.
  const std::string emptyDirectory = host.directory.MakeDirectory("Fleet " + std::string(100, 'X'));
  OpenWith("");
  Type(emptyDirectory);
  Press({keys::Tab});
  Type("*.Rad");
  // Alt+C and Alt+L each step their port on by one, from the first to COM2 and LPT2, and Alt+O
  // presses OK.
  Press({kit::Alt('c'), kit::Alt('l'), kit::Alt('o')});
  EXPECT_EQ(TakeMessages(), "");
  EXPECT_EQ(windows.Top(), nullptr);
  EXPECT_EQ(Settings(), "COMPORT = \"COM2\"\r\nLPTPORT = \"LPT2\"\r\nFILEPATH = \"" + emptyDirectory +
                            "\"\r\nFILEEXT = \"*.Rad\"\r\n");
  OpenWith(Settings());
  Press({});
  EXPECT_EQ(FocusText(), emptyDirectory);
}

TEST_F(Defaults, AnUnknownPortTurnsIntoTheFirstAndExitWritesNothing) {
  // The unknown port is shown as stored, and stepping on from it gives COM1.
  OpenWith("COMPORT=\"COM3\"");
  EXPECT_TRUE(Shows("COM3"));
  Press({kit::Alt('c')});
  EXPECT_EQ(FocusText(), "COM1");
  Press({kit::Alt('x')});
  EXPECT_EQ(TakeMessages(), "");
  EXPECT_EQ(windows.Top(), nullptr);
  EXPECT_EQ(Settings(), "COMPORT=\"COM3\"");
}

TEST_F(Defaults, ThePortOfTheMouseIsWarnedOfButCanBeChosen) {
  host.mouseComPort = 2;
  OpenWith("COMPORT=\"COM2\"");
  EXPECT_EQ(TakeMessages(),
            "WARNING! The default Radio port COM2 is already in use by another device, possibly a mouse.");
  // Two steps go from COM2 to COM1 and back to COM2. Arriving there warns again, in other words
  // than on opening, but the choice stands.
  Press({kit::Alt('c'), kit::Alt('c')});
  EXPECT_EQ(TakeMessages(),
            "WARNING! COM2 is already in use by another device, possibly a mouse. Please choose again.");
  EXPECT_EQ(FocusText(), "COM2");
}

TEST_F(Defaults, AMissingDirectoryIsReportedOnEnterAndReplacedOnLeaving) {
  OpenWith("FILEPATH=\"q:\\\"");
  // Enter only reports the missing directory and leaves the text for correction.
  Press({keys::Enter});
  EXPECT_EQ(TakeMessages(), "ERROR! The default directory does not exist.");
  Type("c:\\nowhere");
  // Opening and closing another window takes the focus away and gives it back. That must not count
  // as leaving the field, so no message is due.
  windows.Close(windows.Add(std::make_unique<kit::Window>(kit::Rect{})));
  EXPECT_EQ(TakeMessages(), "");
  // OK reports the fault, puts the start directory in the field and stays open without storing, so
  // the user sees the replacement before it is saved.
  Press({kit::Alt('o')});
  EXPECT_EQ(TakeMessages(),
            "ERROR! The default directory does not exist, The Current Working Directory will be assigned as default.");
  EXPECT_EQ(FocusText(), host.StartDirectory());
  EXPECT_EQ(Settings(), "FILEPATH=\"q:\\\"");
}

TEST_F(Defaults, AnExtensionWithoutADotIsReportedOnEnterAndReplacedOnLeaving) {
  const std::string message = "ERROR! The Filename Extension must have the form '.ABC'. ";
  OpenWith("FILEEXT=\"dat\"");
  Press({keys::Tab, keys::Enter});
  EXPECT_EQ(TakeMessages(), message);
  EXPECT_EQ(FocusText(), "dat");
  // Enter kept the faulty "dat". Tab reports it once more, puts *.* in its place and still moves
  // on to the port.
  Press({keys::Tab});
  EXPECT_EQ(TakeMessages(), message);
  EXPECT_EQ(FocusText(), "COM1");
  EXPECT_TRUE(Shows("*.*"));
}

}  // namespace
}  // namespace kpt
