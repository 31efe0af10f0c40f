/*
 * Exercises printer destinations (plain files, a pipe, a device and the lp command) without a real
 * print service. The fixture makes a scratch directory the whole PATH, so lp is missing until a
 * test installs its own script there. Write takes the bytes, EndJob closes a job under a title,
 * and Status is polled until the outcome shows.
 */
#include "platform/printer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/descriptor.h"
#include "support/eventually.h"
#include "support/scoped_variable.h"
#include "support/scratch_directory.h"

namespace kpt::platform {
namespace {

using test::Eventually;
using test::ScopedVariable;

class Printing : public testing::Test {
 protected:
  void InstallPrintCommand(const std::string& script) {
    // The script changes to the scratch directory, so its output lands where the tests read it.
    // With this PATH the shell finds no other programs by name, hence /bin/cat in full.
    chmod(directory.Write("lp", "#!/bin/sh\ncd " + directory.Path() + "\n" + script + "\n").c_str(), S_IRWXU);
  }

  // Must be declared before path, whose initialiser uses it.
  test::ScratchDirectory directory;
  ScopedVariable path{"PATH", directory.Path()};
};

TEST_F(Printing, OnlyTheFirstPortHasADefault) {
  const ScopedVariable first("KPT_LPT1", std::nullopt);
  const ScopedVariable second("KPT_LPT2", std::nullopt);
  const ScopedVariable third("KPT_LPT3", "lp:office");
  // Ports are indexed from 0, so index 2 is KPT_LPT3.
  EXPECT_EQ(PrinterDestination(0), "lp");
  EXPECT_EQ(PrinterDestination(2), "lp:office");
  for (const int port : {1, 3, -1}) EXPECT_FALSE(OpenPrinterAt(PrinterDestination(port))->Status().selected);
}

TEST_F(Printing, AFileIsSelectedOnceItExistsAndIsAppendedToWithoutTitles) {
  const auto printer = OpenPrinterAt(directory.PathOf("paper"));
  EXPECT_FALSE(printer->Status().selected);
  directory.Write("paper", "old");
  EXPECT_TRUE(printer->Status().Ready());
  EXPECT_EQ(printer->Write("a\n\r"), 3);
  printer->EndJob("kpt7150c - Unit - Identity");
  printer->Write("b");
  EXPECT_EQ(directory.Read("paper"), "olda\n\rb");
}

TEST_F(Printing, AStalledPrinterIsBusyAndNeverBlocks) {
  const std::string pipe = directory.PathOf("pipe");
  ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);
  const auto printer = OpenPrinterAt(pipe);
  EXPECT_FALSE(printer->Status().selected);

  // Without O_NONBLOCK this open would wait for a writer. The loop then fills the pipe until a
  // write takes nothing; a blocking write would hang here.
  Descriptor reader = Descriptor::Open(pipe, O_RDONLY | O_NONBLOCK);
  while (printer->Write(std::string(128, 'x')) > 0) continue;
  EXPECT_TRUE(printer->Status().busy);
  reader.Close();
  EXPECT_FALSE(printer->Status().selected);
}

TEST_F(Printing, AFullDeviceIsOutOfPaper) {
  const auto printer = OpenPrinterAt("/dev/full");
  EXPECT_EQ(printer->Write("x"), 0);
  EXPECT_TRUE(printer->Status().outOfPaper);
}

TEST_F(Printing, TheServiceGetsWholeJobsInOrderAndItsQueueNameVerbatim) {
  const auto printer = OpenPrinterAt("lp:a b;$(c)");
  EXPECT_FALSE(printer->Status().selected);
  InstallPrintCommand(R"({ printf '[%s]' "$@"; /bin/cat; } >>printed)");
  // More than a Linux pipe holds by default, so the job cannot be handed to the command in one
  // piece.
  const std::string longJob(200'000, 'x');
  printer->Write("one");
  printer->Write(longJob);
  printer->EndJob("First");
  printer->Write("two");
  printer->EndJob("Second");
  ASSERT_TRUE(Eventually([&] { return printer->Status().Ready(); }));
  EXPECT_EQ(directory.Read("printed"), "[-d][a b;$(c)][-t][First]one" + longJob + "[-d][a b;$(c)][-t][Second]two");
}

TEST_F(Printing, TheServiceGetsEachTitleAsOneArgumentVerbatim) {
  InstallPrintCommand(R"({ printf '[%s]' "$@"; /bin/cat; echo; } >>printed)");
  const auto printer = OpenPrinterAt("lp");
  // Had a shell parsed these, the second would look like an option and the others would be split
  // or expanded.
  const std::string titles[] = {"kpt7150c-257 - Unit - Identity", "-d elsewhere", "it's \"a\" $(c) *", "a\tb;c|d"};
  std::string expected;
  for (const std::string& title : titles) {
    printer->Write("page");
    printer->EndJob(title);
    expected += "[-t][" + title + "]page\n";
  }
  ASSERT_TRUE(Eventually([&] { return printer->Status().Ready(); }));
  EXPECT_EQ(directory.Read("printed"), expected);
}

TEST_F(Printing, ARefusedJobIsAnErrorAndIsOfferedAgainUnderItsTitle) {
  InstallPrintCommand("exit 1");
  const auto printer = OpenPrinterAt("lp");
  printer->Write("page");
  printer->EndJob("kpt7150c - Unit - Identity");
  ASSERT_TRUE(Eventually([&] { return printer->Status().ioError; }));
  InstallPrintCommand(R"({ printf '[%s]' "$@"; /bin/cat; } >printed)");
  // Nothing is written or ended again: the job kept from the refusal must reach the new script
  // while Status is polled.
  ASSERT_TRUE(Eventually([&] { return printer->Status().Ready(); }));
  EXPECT_EQ(directory.Read("printed"), "[-t][kpt7150c - Unit - Identity]page");
}

}  // namespace
}  // namespace kpt::platform
