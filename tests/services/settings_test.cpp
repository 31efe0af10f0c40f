/*
 * Checks how settings are read from and written to KPT.INI, a text file of lines such as KEY =
 * "value" in the fake start directory. Given puts a file in place, and a test compares the value
 * read or the whole file afterwards. One settings object meets several files in turn, so it has to
 * notice that the file has changed between calls.
 */
#include <gtest/gtest.h>

#include "services/sy_ini_file.h"
#include "support/fake_host.h"

namespace kpt {
namespace {

class Settings : public testing::Test {
 protected:
  void Given(std::string_view file) { host.directory.Write("KPT.INI", file); }
  std::string File() const { return host.directory.Read("KPT.INI"); }

  test::FakeHost host;
  SY_INI_FILE settings{host};
};

TEST_F(Settings, ReadsTheQuotedTextOfTheFirstLineOfAKey) {
  EXPECT_EQ(settings.ReadString("FILEEXT", "none"), "none");
  // A key matches in any case and also as the start of a longer word, as in FILEEXTRA. The first
  // matching line decides even if it has no quoted text, so the default is given although a good
  // line follows.
  const std::pair<const char*, const char*> cases[] = {
      {"FILEEXT=\"a\"", "a"},       {"; FILEEXT\r\n \tfileext = \"a b\" c\r\nFILEEXT = \"d\"\r\n", "a b"},
      {"FILEEXTRA = \"a\"\n", "a"}, {"FILEEXT = \"unclosed\r\n", "unclosed"},
      {"FILEEXT = \"\"\n", ""},     {"FILEEXT = a\nFILEEXT = \"b\"\n", "none"},
      {"\n  \nFILE", "none"},
  };
  for (const auto& [file, value] : cases) {
    Given(file);
    EXPECT_EQ(settings.ReadString("FILEEXT", "none"), value) << file;
  }
}

TEST_F(Settings, ReadsWordsAsNumbers) {
  // COM2 gives 2, but LPT3 also gives 2, as printer ports count from 0. An unknown word, or one
  // with a blank after it, gives the default.
  const std::pair<const char*, int> cases[] = {
      {"Com2", 2},          {"lightCyan", 11}, {"COM3", -1}, {"zinc", 255}, {"Ocean", 3},
      {"BORDEAUX", 0},      {"white", 15},     {"LPT3", 2},  {"IRQ9", 9},   {"off", 0},
      {"LightMagenta", 13}, {"DARKGRAY", 8},   {"True", 1},  {"", -1},      {"RED ", -1},
  };
  for (const auto& [word, value] : cases) {
    Given(std::string("A = \"") + word + "\"\n");
    EXPECT_EQ(settings.ReadSymbol("A", -1), value) << word;
  }
  EXPECT_EQ(settings.ReadSymbol("D", -1), -1);
}

TEST_F(Settings, WritesOneLineAndLeavesTheOthers) {
  // A missing key is appended, after ending an unfinished last line; a replaced line keeps its own
  // line ending. A line that already has the value is left as spelled.
  const std::pair<const char*, const char*> cases[] = {
      {"A = \"1\"", "A = \"1\"\r\nKEY = \"new\"\r\n"},
      {"; note\n key = old\nB=\"2\"", "; note\nKEY = \"new\"\nB=\"2\""},
      {"KEY=\"old\"\r\nB=\"2\"\r\n", "KEY = \"new\"\r\nB=\"2\"\r\n"},
      {"key=\"new\"", "key=\"new\""},
  };
  for (const auto& [before, after] : cases) {
    Given(before);
    settings.WriteString("KEY", "new");
    // Writing an empty text changes nothing, so the expected file is that of the first write.
    settings.WriteString("KEY", "");
    EXPECT_EQ(File(), after);
  }
}

TEST_F(Settings, IndexedKeysHaveIndexedDefaults) {
  // The default is the prefix with the index. COM1 is the default for index 1 and is not written,
  // but for index 2 the default is COM2, so the line appears.
  settings.WriteIndexedString("PORT", 1, "COM1", "COM");
  settings.WriteIndexedString("PORT", 2, "COM1", "COM");
  EXPECT_EQ(File(), "PORT[2] = \"COM1\"\r\n");
  EXPECT_EQ(settings.ReadIndexedString("PORT", 2, "COM"), "COM1");
  EXPECT_EQ(settings.ReadIndexedString("PORT", 3, "COM"), "COM3");
}

TEST_F(Settings, AFailedWriteLeavesTheOldFile) {
  Given("KEY = \"old\"\n");
  // Even a failure at the rename, the last step, must leave the old contents readable.
  for (const platform::ReplaceStep step : test::AllReplaceSteps) {
    host.failingReplaceStep = step;
    settings.WriteString("KEY", "new");
    EXPECT_EQ(File(), "KEY = \"old\"\n");
  }
}

}  // namespace
}  // namespace kpt
