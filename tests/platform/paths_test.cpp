/*
 * Tests file name patterns, drive letters and path resolution on fixed tables. MountedMedia reads
 * a mount table from a scratch file, AssignDrives combines its media with the start and home
 * directories, and ResolvePath looks paths up in the drives that result.
 */
#include "platform/paths.h"

#include <gmock/gmock.h>

#include "platform/drives.h"
#include "support/scratch_directory.h"

namespace kpt::platform {
namespace {

TEST(Paths, PatternsIgnoreCaseAndKnowOnlyStarAndQuestionMark) {
  // Brackets stand for themselves. The 200 letters would keep a matcher that retries every star in
  // turn busy almost without end.
  const std::tuple<std::string, std::string, bool> cases[] = {
      {"Radio.DAT", "*.dat", true},
      {"a.dat.dat", "*.dat", true},
      {"a.data", "*.dat", false},
      {"dat", "*.dat", false},
      {"README", "*.*", true},
      {"README", "x*.*", false},
      {"r1.dat", "r?.dat", true},
      {"r.dat", "r?.dat", false},
      {"[a].dat", "[a].*", true},
      {"a", "", false},
      {std::string(200, 'a'), "*a*a*a*a*a*a*a*a*a*a*a*a*b", false},
  };
  for (const auto& [name, pattern, matches] : cases) {
    EXPECT_EQ(MatchesPattern(name, pattern), matches) << name << " against " << pattern;
  }
}

TEST(Drives, MediaTakeTheLettersAroundTheHomeDrive) {
  const test::ScratchDirectory directory;
  // The root file system is no medium, and \040 is the table's octal escape for a space. The last
  // four mounts are named after the letters they should get: h belongs to the home drive, so the
  // fifth medium becomes i.
  std::string table = "/dev/sda1 / ext4 rw 0 0\n/dev/sdb1 /media/ann/MY\\040STICK vfat rw 0 0\n";
  for (const char* name : {"e", "f", "g", "i"}) table += std::string("x /run/media/") + name + " vfat rw 0 0\n";

  std::string seen;
  for (const Drive& drive : AssignDrives("/start", MountedMedia(directory.Write("mounts", table)), "/home/ann/")) {
    seen += drive.letter + (":" + drive.root + " ");
  }
  EXPECT_EQ(seen,
            "c:/start d:/media/ann/MY STICK e:/run/media/e f:/run/media/f g:/run/media/g h:/home/ann i:/run/media/i "
            "z:/ ");
}

TEST(Drives, DrivePathsAndHostPathsResolveToHostPaths) {
  const std::vector<Drive> drives = AssignDrives("/Start", {}, "/home/ann");
  // Climbing past the root stays there.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"c:\\", "/Start"},       {"C:", "/Start"}, {"h:\\Radios\\Fleet\\", "/home/ann/Radios/Fleet"},
      {"z:/tmp", "/tmp"},       {"z:\\", "/"},    {"a:\\", std::nullopt},
      {"", "/now/here"},        {"..", "/now"},   {"../../..", "/"},
      {"/Abs//x/./", "/Abs/x"}, {"//", "/"},      {"Sub/R.dat", "/now/here/Sub/R.dat"},
  };
  for (const auto& [text, path] : cases) EXPECT_EQ(ResolvePath(text, "/now/here", drives), path) << text;
}

}  // namespace
}  // namespace kpt::platform
