/*
 * Checks the print queue against fake printers that record what they are given. Jobs enter through
 * Enqueue and reach a printer bit by bit as the queue is polled, by hand or while the bench's Wait
 * runs the pending work. PrepareWait shows whether anything is still due, by setting a deadline or
 * none. Printer trouble is reported as a message box, which the bench notes and answers.
 */
#include <gmock/gmock.h>

#include "support/desktop_bench.h"
#include "support/scoped_variable.h"

namespace kpt {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Spooler : public testing::Test, public test::DesktopBench {
 protected:
  bool Rests() const {
    platform::WaitSet wait;
    services.printer.PrepareWait(wait);
    return !wait.Deadline();
  }
  std::string Status() {
    ReportPrinterStatus(services);
    return TakeMessages();
  }

  // Port 0 is the one used when no setting names another.
  test::FakePrinter& printer = host.printers[0];
};

TEST_F(Spooler, PrintsInOrderALittleAtATimeAndThenRests) {
  EXPECT_TRUE(Rests());
  const std::string first(300, 'a');
  services.printer.Enqueue("First", first);
  services.printer.Enqueue("Second", "second");
  services.printer.Poll();
  services.printer.Poll();
  // After two polls 128 of the 300 bytes are out, so a long job goes in portions and the second
  // job has to wait for its end.
  EXPECT_EQ(printer.unfinishedJob.size(), 128U);

  // Five bytes at a time force the queue to resume after short writes. Wait(0s) serves only
  // deadlines already due, so the other 172 bytes and the second job must go out without a delay.
  printer.mostBytesPerWrite = 5;
  Wait(0s);
  EXPECT_THAT(printer.jobs, ElementsAre(first, "second"));
  EXPECT_TRUE(Rests());
}

TEST_F(Spooler, TitlesEachJobWithTheCommandAndTheDocument) {
  host.program = "/opt/radios/kpt7150c-257";
  // This queue is built after the program name is set, and is polled by hand because the bench's
  // Wait asks only services.printer for deadlines.
  DV_PRINTER spooler(host, events, 0);
  spooler.Enqueue("Unit - Identity", "one");
  spooler.Enqueue("System - Timers", "two");
  for (int poll = 0; poll < 6; ++poll) spooler.Poll();
  EXPECT_THAT(printer.jobs, ElementsAre("one", "two"));
  EXPECT_THAT(printer.jobTitles, ElementsAre("kpt7150c-257 - Unit - Identity", "kpt7150c-257 - System - Timers"));
}

TEST_F(Spooler, ReportsWhatIsWrongAndResumesByItself) {
  services.printer.Enqueue("Page", "page");
  // The order shows which trouble wins: an I/O error hides a printer that is not selected, which
  // hides missing paper. A busy printer gives no message but still holds the job back.
  const std::pair<platform::PrinterStatus, const char*> cases[] = {
      {{.selected = false, .outOfPaper = true, .ioError = true}, "ERROR! Printer I/O Error"},
      {{.selected = false, .outOfPaper = true}, "ERROR! Printer not selected"},
      {{.outOfPaper = true}, "ERROR! Printer not Ready"},
      {{.busy = true}, ""},
  };
  for (const auto& [status, message] : cases) {
    printer.status = status;
    EXPECT_EQ(Status(), message);
    Wait(1s);
    EXPECT_EQ(printer.unfinishedJob, "");
  }
  // The page is not queued again; it has stayed in the queue through all the failures.
  printer.status = {};
  Wait(1s);
  EXPECT_THAT(printer.jobs, ElementsAre("page"));
}

TEST_F(Spooler, AFullQueueIsReportedOnce) {
  // The queue holds 32 jobs, so pages 33 and 34 are dropped, and the first report uses up the
  // message.
  for (int page = 1; page <= 34; ++page) services.printer.Enqueue("Page", std::to_string(page));
  EXPECT_EQ(Status(), "ERROR! Printer not Ready");
  EXPECT_EQ(Status(), "");
  Wait(1s);
  ASSERT_EQ(printer.jobs.size(), 32U);
  EXPECT_EQ(printer.jobs.back(), "32");
}

TEST_F(Spooler, OnlyThePrinterPortSettingChoosesThePrinter) {
  host.directory.Write("KPT.INI", "LPTPORT = \"LPT2\"\nPRINTERPORT = \"LPT3\"\n");
  // The bench's own services were built before the file was written, so new ones are needed to
  // take it up. LPT3 is index 2.
  Services restarted(host, windows);
  restarted.printer.Enqueue("Page", "page");
  for (int poll = 0; poll < 3; ++poll) restarted.printer.Poll();
  EXPECT_THAT(host.printers[2].jobs, ElementsAre("page"));
}

TEST_F(Spooler, LeavesNoFilesBehind) {
  const test::ScratchDirectory temporary;
  const test::ScopedVariable place("TMPDIR", temporary.Path().c_str());
  {
    // The spooler dies at the end of this block with its job unprinted, and its temporary file
    // must go with it.
    DV_PRINTER spooler(host, events, 0);
    spooler.Enqueue("Page", "unprinted");
    EXPECT_EQ(temporary.Names().size(), 1U);
  }
  EXPECT_THAT(temporary.Names(), testing::IsEmpty());
}

}  // namespace
}  // namespace kpt
