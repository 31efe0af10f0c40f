/*
 * Checks reading, listing and replacing files against real directories on disk. Replacement is
 * tested through a fake host that can fail at a chosen step and through the system's own host.
 * After a failure the old content must still be there, with no leftover file beside it.
 */
#include "platform/files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/fake_host.h"
#include "support/scoped_variable.h"

namespace kpt::platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class Files : public testing::Test {
 protected:
  test::FakeHost host;
  // Refers into the host, which therefore has to be declared first so that it is constructed
  // before this and outlives it.
  test::ScratchDirectory& directory = host.directory;
};

TEST_F(Files, ReadsRegularFilesOfBoundedSizeOnly) {
  // Zero bytes, a line ending and 1A must come through unchanged, as in binary mode.
  const std::string bytes = std::string(20'000, '\0') + "\r\n\x1A";
  EXPECT_EQ(ReadFile(directory.Write("data", bytes)).bytes, bytes);

  mkfifo(directory.PathOf("pipe").c_str(), S_IRWXU);
  // Growing the file by its size alone avoids writing that much data.
  fs::resize_file(directory.Write("huge", ""), LargestFile + 1);
  for (const char* name : {"absent", ".", "pipe", "huge", "/dev/zero"}) {
    EXPECT_TRUE(ReadFile(directory.PathOf(name)).error) << name;
  }
}

TEST_F(Files, ListsNamesInTheirOwnCase) {
  for (const char* name : {"b.dat", "C.DAT", "a.dat", ".hidden", "Sub/x"}) directory.Write(name, "");
  fs::create_directory_symlink("Sub", directory.PathOf("link"));
  const DirectoryListing listing = ListDirectory(directory.Path());
  EXPECT_FALSE(listing.error);
  // Names are sorted without regard to case, hidden ones are left out, and a link to a directory
  // counts as a directory.
  EXPECT_THAT(listing.directories, ElementsAre("link", "Sub"));
  EXPECT_THAT(listing.files, ElementsAre("a.dat", "b.dat", "C.DAT"));
  EXPECT_EQ(CriticalErrorOf(ListDirectory(directory.PathOf("gone")).error), CriticalError::DriveNotReady);
}

TEST_F(Files, ATemporaryDirectoryIsPrivateAndLeavesNothing) {
  const test::ScopedVariable place("TMPDIR", directory.Path());
  {
    const TemporaryDirectory temporary;
    EXPECT_EQ(fs::status(temporary.Path()).permissions(), fs::perms::owner_all);
    EXPECT_FALSE(WriteFile(temporary.PathOf("page"), "x"));
    // The inner braces end the directory's life before the next check, which proves that it goes
    // away even with a file inside.
    EXPECT_EQ(directory.Names().size(), 1);
  }
  EXPECT_THAT(directory.Names(), ElementsAre());

  const test::ScopedVariable nowhere("TMPDIR", directory.PathOf("absent"));
  // With no usable place for the directory, the write has to report an error and not end up
  // elsewhere.
  EXPECT_TRUE(WriteFile(TemporaryDirectory().PathOf("page"), "x"));
}

TEST_F(Files, AReplacementThatFailsAtAnyStepLeavesTheOldFileAlone) {
  const std::string path = directory.Write("radio.dat", "old");
  for (const ReplaceStep step : test::AllReplaceSteps) {
    host.failingReplaceStep = step;
    const ReplaceResult result = host.ReplaceFile(path, "new");
    EXPECT_TRUE(result.error);
    // Failing to create the new file is the one step that counts as not being able to open it;
    // later failures are a different kind of error.
    EXPECT_EQ(result.CouldNotOpen(), step == ReplaceStep::Create);
    EXPECT_EQ(directory.Read("radio.dat"), "old");
    EXPECT_THAT(directory.Names(), ElementsAre("radio.dat"));
  }
}

TEST_F(Files, AWriteThatTheSystemCutsShortIsAFailure) {
  const std::string path = directory.Write("radio.dat", "old");
  const auto system = MakeSystemHost();
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit is lowered, since an unprivileged process cannot raise a hard limit again.
  // Going past the limit also sends SIGXFSZ, which ends the process by default, so the write can
  // return this error only if that signal is ignored, blocked or handled.
  const rlimit small{.rlim_cur = 4, .rlim_max = usual.rlim_max};
  setrlimit(RLIMIT_FSIZE, &small);
  const ReplaceResult result = system->ReplaceFile(path, "longer than four");
  // The limit applies to the whole process, so it is lifted before anything else is checked or
  // written.
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_EQ(result.error, std::errc::file_too_large);
  EXPECT_EQ(directory.Read("radio.dat"), "old");
}

TEST_F(Files, ReplacingKeepsModeAndLinks) {
  const std::string link = directory.PathOf("link");
  directory.MakeDirectory("sub");
  fs::create_symlink("sub/radio.dat", link);
  // The link points to a file that does not exist yet, so the first replacement has to create its
  // target. The second text is shorter, which would reveal any remains of the first.
  EXPECT_FALSE(ReplaceFile(link, "first and longer").error);
  chmod(link.c_str(), 0640);
  EXPECT_FALSE(ReplaceFile(link, "second").error);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(directory.Read("sub/radio.dat"), "second");
  EXPECT_EQ(fs::status(link).permissions(), fs::perms{0640});
}

TEST_F(Files, ReplacingRefusesWhatIsNoWritableFile) {
  chmod(directory.Write("locked", "old").c_str(), 0444);
  mkfifo(directory.PathOf("pipe").c_str(), S_IRWXU);
  // A link to itself can never be resolved, so opening it fails.
  fs::create_symlink("loop", directory.PathOf("loop"));
  for (const char* name : {"locked", "pipe", "loop", ".", "absent/file"}) {
    EXPECT_TRUE(ReplaceFile(directory.PathOf(name), "new").CouldNotOpen()) << name;
  }
  EXPECT_EQ(directory.Read("locked"), "old");
  // A refused replacement must not leave a temporary file behind either.
  EXPECT_THAT(directory.Names(), ElementsAre("locked", "loop", "pipe"));
}

}  // namespace
}  // namespace kpt::platform
