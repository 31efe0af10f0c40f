/*
 * Tests the window for loading and saving data files through the running program. Each test works
 * in a scratch directory, goes through the menu and checks the lists, the messages, the data and
 * the file name in the status line. The squelch value serves as a marker: it is set to 9 or 1
 * around saving and loading to show which data is in memory. Drives and failures are staged in the
 * fake host.
 */
#include "frame/frame_test.h"
#include "kit/list_box.h"
#include "platform/environment.h"

namespace kpt::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FileWindowTest : public FrameTest {
 protected:
  // The values index the list boxes in the order in which the window holds them, so this order
  // must match the window's.
  enum List { Drives, Directories, Files };

  FileWindowTest() { LogIn(); }

  void OpenForLoading() {
    Choose("File", "Load");
    // Choosing Load brings up a message first, which has to be dismissed before the file window
    // can be used.
    TakeMessage();
  }
  void EnterName(std::string_view name) {
    Type(name);
    Press(keys::Enter);
  }

  // Collects the entries of all list boxes in the top window and returns those of one. The entries
  // are read from the objects, not from the screen, so lines scrolled out of view count as well. A
  // window with too few lists makes at() throw.
  std::vector<std::string> Listed(List which) {
    std::vector<std::vector<std::string>> lists;
    for (const kit::Object* object : TopWindow().Descendants()) {
      const auto* list = dynamic_cast<const kit::ListBox*>(object);
      if (!list) continue;
      lists.emplace_back();
      for (const kit::ListBox::Entry& entry : list->Entries()) lists.back().push_back(entry.text);
    }
    return lists.at(which);
  }
};

TEST_F(FileWindowTest, ALoadThatDoesNotSucceedChangesNothing) {
  SaveAs("good");
  const std::string good = host.directory.Read("good.dat");
  // Drops the last four bytes, so the file starts correctly and fails only at its end.
  host.directory.Write("cut.dat", good.substr(0, good.size() - 4));
  const std::size_t secondHeader = good.find('\0') + 1;
  // The file begins with two texts, each ended by a zero byte. Putting a copy of the second in
  // place of the first leaves a well-formed file that names the wrong product.
  host.directory.Write("other.dat", good.substr(secondHeader, good.find('\0', secondHeader) + 1 - secondHeader) +
                                        good.substr(secondHeader));
  // Differs from the value in the good file, so a load that failed halfway would show in the data.
  EditSquelch(9);
  SaveAs("mine");

  OpenForLoading();
  // The last name would be harmful or garbled if it were used as a format. It only has to be
  // reported as not found.
  for (const auto& [name, message] : {std::pair{"cut", "ERROR! Invalid or corrupted Data File: cut.dat."},
                                      {"other", "ERROR! File does Not match this product, File:other.dat."},
                                      {"%s%n", "ERROR! The File was not found, Please pick again"}}) {
    EnterName(name);
    EXPECT_EQ(TakeMessage(), message);
  }
  EXPECT_TRUE(Shows("*.dat"));
  Push("Exit");
  EXPECT_EQ(Squelch(), 9);
  EXPECT_TRUE(GetServices().program.dataChanged);
  EXPECT_EQ(Status(), host.directory.PathOf("mine.dat"));
}

TEST_F(FileWindowTest, ALoadNamesTheDataAndLeavesTheWindowOpen) {
  EditSquelch(9);
  SaveAs("a");
  // Clears the data, so the 9 seen below can only come from the file.
  Choose("File", "New");
  Push("OK");

  OpenForLoading();
  Click("a.dat");
  Push("OK");
  EXPECT_TRUE(Shows("Radio data read from a.dat."));
  Push("Exit");
  EXPECT_EQ(Squelch(), 9);
  // Loading counts as a change to the program's data.
  EXPECT_TRUE(GetServices().program.dataChanged);
  EXPECT_EQ(Status(), host.directory.PathOf("a.dat"));
}

TEST_F(FileWindowTest, ASaveThatIsDeclinedOrFailsKeepsTheFileAndTheName) {
  host.directory.Write("old.dat", "old");
  Choose("File", "Save As..");
  Push("No");
  // The extension is added before the test for an existing file, so "old" meets old.dat.
  EnterName("old");
  EXPECT_EQ(TakeMessage("Cancel"), "WARNING! File: old.dat   already exists. Overwrite it?");

  EnterName("nowhere/a");
  EXPECT_EQ(TakeMessage(), "WARNING! The Program  couldn't open nowhere/a.dat. It may be a read-only file.");

  // Here the overwrite is confirmed but replacing the file fails on the way. The old contents must
  // survive, and the data stays without a name.
  host.failingReplaceStep = platform::ReplaceStep::Sync;
  EnterName("old");
  Push("OK");
  EXPECT_EQ(TakeMessage(), "WARNING! The Program  failed to map & save the items in old.dat.");
  Push("Exit");
  EXPECT_EQ(host.directory.Read("old.dat"), "old");
  EXPECT_EQ(Status(), "Untitled");
}

TEST_F(FileWindowTest, PathsAreKeptWholeAndInTheirCase) {
  // The dot in the directory's name must not pass for an extension: Van still gets .dat. The long
  // part shows that paths are not cut to a fixed length.
  const std::string directory = "V1.2/" + std::string(150, 'D');
  host.directory.MakeDirectory(directory);
  ASSERT_TRUE(SaveAs(host.directory.PathOf(directory + "/Van")));
  EXPECT_THAT(Status(), testing::EndsWith("DDD/Van.dat"));

  EditSquelch(9);
  Choose("File", "Save");
  Push("No");
  // Moves the value away from the saved 9, so the check after loading proves that the file was
  // read.
  EditSquelch(1);
  ASSERT_TRUE(Load(directory + "/Van"));
  EXPECT_EQ(Squelch(), 9);
}

TEST_F(FileWindowTest, TheListsReachNamesThatCannotBeTyped) {
  EditSquelch(9);
  SaveAs("a");
  EditSquelch(1);
  // A blank, a colon and a byte outside ASCII make a name that the input line refuses, yet picking
  // it from the list must work.
  host.directory.Write("My Fleet/c:Caf\xE9 1.DAT", host.directory.Read("a.dat"));
  const std::string processDirectory = platform::CurrentDirectory();

  OpenForLoading();
  EnterName("My Fleet/x");
  EXPECT_EQ(TakeMessage(), "ERROR! Invalid FileName, Please re-enter.");
  Click("My Fleet   ");
  EXPECT_THAT(Listed(Directories), ElementsAre(".."));
  Click("1.DAT");
  Push("OK");
  EXPECT_EQ(Squelch(), 9);
  // Browsing keeps its own idea of the directory and must not move the whole process.
  EXPECT_EQ(platform::CurrentDirectory(), processDirectory);

  Click(".. ");
  EXPECT_THAT(Listed(Files), ElementsAre("a.dat"));
  Click("z:");
  // The root of a drive has no parent to offer.
  EXPECT_THAT(Listed(Directories), testing::Not(testing::Contains("..")));
}

TEST_F(FileWindowTest, APatternChoosesTheFilesAndMayNameADirectory) {
  // The capitals in B.DAT must still match *.dat, and files in sub may not appear until the window
  // goes there.
  for (const char* name : {"ab.dat", "B.DAT", "a.txt", "sub/ac.dat", "sub/b.dat"}) host.directory.Write(name, "");
  OpenForLoading();
  EXPECT_THAT(Listed(Files), ElementsAre("ab.dat", "B.DAT"));
  const int beeps = screen.Beeps();
  // With no file chosen OK only beeps: no message opens and the window stays.
  Push("OK");
  EXPECT_EQ(screen.Beeps(), beeps + 1);
  EXPECT_EQ(Message(), "");

  Press({keys::Tab, keys::Tab});
  // The extension is supplied here as well, so a* finds ab.dat but not a.txt.
  EnterName("a*");
  EXPECT_THAT(Listed(Files), ElementsAre("ab.dat"));
  EnterName("sub/a?.*");
  EXPECT_THAT(Listed(Files), ElementsAre("ac.dat"));
  // The directory does not exist, so the window stays in sub, and only the pattern takes effect.
  EnterName("missing/b*");
  EXPECT_THAT(Listed(Files), ElementsAre("b.dat"));
  // Going up also returns to the default pattern, as both .dat files are listed again.
  EnterName("..");
  EXPECT_THAT(Listed(Files), ElementsAre("ab.dat", "B.DAT"));
}

TEST_F(FileWindowTest, StartsWhereTheSettingsSay) {
  for (const char* name : {"top.cfg", "Data/a.cfg", "Data/b.dat"}) host.directory.Write(name, "");
  struct Case {
    std::string path;
    const char* extension;
    const char* listed;
  };
  // The extension may be written as cfg, .cfg or *.cfg. A drive or directory that does not exist
  // falls back to the start directory, where top.cfg lies.
  for (const auto& [path, extension, listed] : {Case{"c:\\Data\\", "cfg", "a.cfg"},
                                                {host.directory.PathOf("Data"), ".cfg", "a.cfg"},
                                                {"a:\\", "*.cfg", "top.cfg"},
                                                {"c:\\gone", "cfg", "top.cfg"}}) {
    GetServices().settings.WriteString("FILEPATH", path);
    GetServices().settings.WriteString("FILEEXT", extension);
    OpenForLoading();
    EXPECT_THAT(Listed(Files), ElementsAre(listed)) << path;
    Push("Exit");
  }
  EXPECT_TRUE(SaveAs("new"));
  // The configured extension is also the one added when saving.
  EXPECT_TRUE(host.directory.Has("new.cfg"));
}

TEST_F(FileWindowTest, ADriveThatIsNotReadyIsTriedAgainOrLeft) {
  host.directory.Write("here.dat", "");
  const std::vector<std::string> media{host.directory.MakeDirectory("stick")};
  host.drives = platform::AssignDrives(host.directory.Path(), media, std::nullopt);
  // Reading the second drive fails as if it held no medium.
  host.unreadableDirectories[media.front()] = {ENOMEDIUM, std::generic_category()};
  OpenForLoading();
  EXPECT_THAT(Listed(Drives), ElementsAre("c:", "d:", "z:"));

  Click("d:");
  // Accepting the message tries the drive again, which brings the same message once more. Cancel
  // gives up and keeps the previous directory listed.
  EXPECT_EQ(TakeMessage(), "ERROR! Drive not ready, please insert a disk");
  EXPECT_EQ(TakeMessage("Cancel"), "ERROR! Drive not ready, please insert a disk");
  EXPECT_THAT(Listed(Files), ElementsAre("here.dat"));

  Click("d:");
  // The drive becomes ready only while the message is open, so it is the retry by OK that
  // succeeds. The empty list belongs to the empty stick.
  host.unreadableDirectories.clear();
  Push("OK");
  EXPECT_THAT(Listed(Files), IsEmpty());
  // The busy sign must be gone after failed attempts as well as after the successful one.
  EXPECT_FALSE(screen.Busy());
}

}  // namespace
}  // namespace kpt::test
