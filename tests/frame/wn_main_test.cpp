/*
 * Drives the main window as a user would, with keys, menus and buttons, and compares titles,
 * status texts, messages and the contents of files with what is expected. The host, its printers
 * and the radio are simulated, so a test sets their state directly and inspects it afterwards.
 * What the program reads as it starts, such as the password file, has to be in place before Start
 * or LogIn.
 */
#include "frame/wn_main.h"

#include "frame/frame_test.h"

namespace kpt::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using MainWindowTest = FrameTest;

constexpr std::string_view DataWillBeLost = "WARNING!  Current Data may have changed and will be lost if you continue.";

TEST_F(MainWindowTest, APageNeedsBothItsRuleAndItsLevel) {
  LogIn(2);
  Fields().EnablePageMenuItem(true, "Database");
  // Level 2 is too low for Database even though its rule allows the page, while Serial is held
  // back by its rule alone and opens as soon as that changes.
  Fields().EnablePageMenuItem(false, "Serial");
  EXPECT_FALSE(OpenPage("Database"));
  EXPECT_FALSE(OpenPage("Serial"));
  Fields().EnablePageMenuItem(true, "Serial");
  EXPECT_TRUE(OpenPage("Serial"));
  EXPECT_EQ(Title(), "Serial");
}

TEST_F(MainWindowTest, ADamagedPasswordFileLeavesOnlyTheLowestLevel) {
  host.directory.Write("program.passwords", "7 open\n");
  Start();
  EXPECT_THAT(TakeMessage(), HasSubstr("password file"));
  EXPECT_FALSE(OpenPage("Serial"));
  EXPECT_TRUE(OpenPage("Squelch"));
}

TEST_F(MainWindowTest, WithoutPasswordsEveryPageOpens) {
  host.directory.Write("program.passwords", "");
  Start();
  EXPECT_TRUE(OpenPage("Database"));
}

TEST_F(MainWindowTest, TheEditMenuComesBackAfterAPageButNotAfterADialog) {
  LogIn();
  OpenPage("Squelch");
  ClosePage();
  // Database is an entry of the Edit menu, so finding it on the screen shows that the menu is
  // open.
  EXPECT_TRUE(Shows("Database"));
  Choose("File", "Save As..");
  Push("No");
  Push("Exit");
  EXPECT_FALSE(Shows("Database"));
}

TEST_F(MainWindowTest, NewAsksBeforeItDiscardsChanges) {
  LogIn();
  EditSquelch(9);
  SaveAs("a");
  // The data was saved a moment ago and the warning still comes, so saving does not spare the user
  // the question.
  Choose("File", "New");
  EXPECT_EQ(TakeMessage("Cancel"), DataWillBeLost);
  EXPECT_EQ(Squelch(), 9);
  EXPECT_EQ(Status(), host.directory.PathOf("a.dat"));

  Choose("File", "New");
  Push("OK");
  EXPECT_EQ(Squelch(), 5);
  EXPECT_EQ(Status(), "Untitled");
  // The data is now at its defaults and untouched, so New has nothing to ask.
  Choose("File", "New");
  EXPECT_EQ(Message(), "");
}

TEST_F(MainWindowTest, SaveAsksForANameOnlyTheFirstTime) {
  LogIn();
  Choose("File", "Save");
  // No declines the final validation, and only then does the dialog ask for a name.
  Push("No");
  Type("a");
  Press(keys::Enter);
  Push("Exit");

  EditSquelch(9);
  Choose("File", "Save");
  Push("Yes");
  EXPECT_EQ(Status(), "Radio data written to " + host.directory.PathOf("a.dat."));
  // A value other than the saved 9 makes sure that the 9 checked below comes from the file.
  EditSquelch(1);
  ASSERT_TRUE(Load("a"));
  EXPECT_EQ(Squelch(), 9);

  host.failingReplaceStep = platform::ReplaceStep::Write;
  Choose("File", "Save");
  Push("No");
  EXPECT_EQ(TakeMessage(), "The Program  failed to map & save the items in " + host.directory.PathOf("a.dat") +
                               ". It may be a read-only file.");
}

TEST_F(MainWindowTest, AFailedFinalValidationShowsItsFirstFaultAndNothingIsWritten) {
  LogIn();
  SaveAs("a");
  const std::string saved = host.directory.Read("a.dat");
  Fields()[small::squelch].SetValue(300);
  Fields()[small::chosenDatabase].SetValue(44);
  // Each of the three ways out of the program must run into the same validation.
  for (const auto& [menu, entry] : {std::pair{"File", "Save"}, {"File", "Save As.."}, {"Radio", "Program"}}) {
    SCOPED_TRACE(entry);
    Choose(menu, entry);
    Push("Yes");
    // The screen is read before TakeMessage, since the main window is back once the message is
    // gone.
    EXPECT_THAT(screen.Line(0), HasSubstr("Database")) << "the page at fault stands behind the message";
    EXPECT_THAT(TakeMessage(), HasSubstr("44"));
    EXPECT_EQ(Title(), WN_MAIN::ProgramTitle);
    EXPECT_EQ(Status(), "Final Validation Error - Mapping aborted");
    // Escape at the question about validation must lead back to the main window too.
    Choose(menu, entry);
    Press(keys::Escape);
    EXPECT_EQ(Title(), WN_MAIN::ProgramTitle);
  }
  // The copy was read before the bad values went in, so equality shows that no attempt reached the
  // file.
  EXPECT_EQ(host.directory.Read("a.dat"), saved);
  EXPECT_TRUE(radio.Exchanges().empty());
  // The same bad values can be saved when validation is skipped.
  EXPECT_TRUE(SaveAs("b", Validation::Skip));

  Fields().SetAllDefaults();
  Fields()[small::serialNumber].SetValue(-1);  // Its page takes no part.
  EXPECT_TRUE(SaveAs("c", Validation::Run));
  EditSquelch(7);
  EXPECT_EQ(Squelch(), 7);
}

TEST_F(MainWindowTest, ProgramsARadioAndReadsItBack) {
  // The radio starts with item 9 only, so item 1 below must come from programming.
  radio = sim::Radio({.product = "R1", .version = "0100", .databases = {{{9, {0, 1}}}}});
  LogIn();
  EditSquelch(200);
  ASSERT_TRUE(ProgramRadio(Validation::Run)) << Screen();
  EXPECT_THAT(radio.Database().at(1), ElementsAre(200));
  EditSquelch(1);
  ASSERT_TRUE(ReadRadio()) << Screen();
  EXPECT_EQ(Squelch(), 200);
}

TEST_F(MainWindowTest, PrintsEveryPageWhateverTheLevelAndReportsThePrinterOnce) {
  host.printers[0].status.outOfPaper = true;
  LogIn(0);
  Choose("Utility", "Print");
  EXPECT_EQ(TakeMessage(), "ERROR! Printer not Ready");
  // Three pages are waiting for the printer, but a second message would be one too many.
  EXPECT_EQ(Message(), "");
  // Print is not chosen again: the waiting jobs must go out by themselves once there is paper.
  host.printers[0].status.outOfPaper = false;
  Wait(std::chrono::seconds{1});
  EXPECT_THAT(PrintJobs(), ElementsAre(HasSubstr("Squelch"), HasSubstr("Serial"), HasSubstr("Database")));
  EXPECT_THAT(host.printers[0].jobTitles, ElementsAre("program - Squelch", "program - Serial", "program - Database"));
}

TEST_F(MainWindowTest, TheShellNeedsMemoryAndReportsOnlyAFailureToStart) {
  LogIn();
  host.freeHeap = 60000;
  Choose("Utility", "Dos");
  EXPECT_EQ(TakeMessage(), "ERROR! Not enough heap for DOS shell");
  EXPECT_EQ(host.shellRuns, 0);

  // One byte more than the refused 60000 is enough, so the limit itself still counts as too
  // little.
  host.freeHeap = 60001;
  Choose("Utility", "Dos");
  EXPECT_EQ(Message(), "");
  EXPECT_EQ(host.shellRuns, 1);

  host.shellError = std::make_error_code(std::errc::permission_denied);
  Choose("Utility", "Dos");
  // The screen must be back in use after a failed start, or the message could not be seen.
  EXPECT_FALSE(screen.Suspended());
  EXPECT_EQ(TakeMessage(), "ERROR! THE DOS COMMAND FAILED, ERROR Permission denied");
}

}  // namespace
}  // namespace kpt::test
