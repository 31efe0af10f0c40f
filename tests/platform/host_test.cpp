/*
 * Runs the system host, a child process and password checks against the real machine: this
 * process's own heap and executable, /proc, and a fixed SHA-512 crypt hash.
 */
#include "platform/host.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/password.h"
#include "platform/process.h"
#include "platform/text.h"

namespace kpt::platform {
namespace {

TEST(Host, FreeHeapFallsAndRisesWithAllocations) {
  const auto host = MakeSystemHost();
  const std::uint32_t before = host->FreeHeap();
  {
    const std::string ballast(1'000'000, 'x');
    testing::Test::RecordProperty("ballast", ballast.substr(0, 1));  // Keeps the allocation from being optimised away.
    // The difference is unsigned, so a heap that had grown instead would wrap to a huge number and
    // fail too.
    EXPECT_NEAR(before - host->FreeHeap(), 1'000'000, 100'000);
  }
  EXPECT_NEAR(host->FreeHeap(), before, 10'000);
}

TEST(Host, ProgramFilesLieBesideTheExecutable) {
  const auto host = MakeSystemHost();
  EXPECT_TRUE(Exists(host->ProgramFile("")));
  EXPECT_TRUE(host->ProgramFile(".txt").ends_with("/platform_tests.txt"));
}

TEST(Process, InheritsNothingButTheStandardStreams) {
  // dup leaves close-on-exec clear, so the child would inherit this descriptor unless Process
  // prevents it; test -e would then find it and exit with 0 instead of 1.
  const Descriptor inheritable(dup(STDERR_FILENO));
  Process child({"test", "-e", Format("/proc/self/fd/%d", inheritable.Number())}, {}, {});
  child.Wait();
  ASSERT_FALSE(child.StartError());
  EXPECT_EQ(child.ExitStatus(), 1);
}

TEST(Password, MatchesOnlyItsOwnWholeHash) {
  // openssl passwd -6 -salt kpt SESAME
  const std::string hash =
      "$6$kpt$741UewypEtl/W4g5iyI7.5VWXv9nVWMihh76ogCmxAUF77KzwKpLA8gbn/N9kDPfs03jloItCuYBzEehANZhR1";
  EXPECT_TRUE(PasswordMatches("SESAME", hash));
  for (const char* wrong : {"", "SESAM", "SESAMES", "sesame"}) EXPECT_FALSE(PasswordMatches(wrong, hash));
  for (const std::string& damaged : {std::string(), std::string("SESAME"), hash.substr(0, 40), hash + "x"}) {
    EXPECT_FALSE(IsPasswordHash(damaged));
    EXPECT_FALSE(PasswordMatches("SESAME", damaged));
  }
}

}  // namespace
}  // namespace kpt::platform
