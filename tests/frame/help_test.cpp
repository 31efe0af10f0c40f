/*
 * Tests how the help file is split into topics and how the help window picks and shows one. The
 * fixture writes a file of 42 topics but tells the help system of 41. The file is read when a
 * topic is shown, not when the help system is created, so it can be written late and removed in
 * mid-test.
 */
#include "fields/sample_page.h"
#include "frame/help/sy_help.h"

namespace kpt::sample {
namespace {

using Topics = std::vector<HelpTopic>;

TEST(HelpFile, TopicsLieBetweenMarkersWhicheverWayLinesEnd) {
  // Three hyphens separate topics, and text before the first marker is ignored. The first line is
  // the title, kept with its leading blank. In the body a line end becomes a blank and a backslash
  // a line break, so "a", "b\c" turns into "a b", "c ".
  const Topics topics{{"One", "a b\nc "}, {" Two", "d"}, {"Empty", ""}, {"Last", "e "}};
  EXPECT_EQ(IndexTopics("none---One\na\nb\\c\n--- Two\nd---Empty---Last\ne\n---\n", 9), topics);
  EXPECT_EQ(IndexTopics("none---One\r\na\r\nb\\c\r\n--- Two\r\nd---Empty---Last\r\ne\r\n---", 9), topics);
  // The second argument limits the number of topics, so the second one is left out.
  EXPECT_EQ(IndexTopics("---One\na\n---Two\nb\n---", 1), (Topics{{"One", "a "}}));
  // A last topic without a closing marker loses three characters, the length of a marker: "abcdef"
  // becomes "abc". In the next line only one hyphen is left after the marker, so title and body
  // are empty.
  EXPECT_EQ(IndexTopics("---Unclosed\nabcdef", 9), (Topics{{"Unclosed", "abc"}}));
  EXPECT_EQ(IndexTopics("----", 9), (Topics{{"", ""}}));
}

class Help : public testing::Test, public test::DesktopBench {
 protected:
  Help() {
    std::string file = "---General\nKeys\n";
    // Fills topics 2 to 40, which makes "On the level" number 41 and puts "Beyond" at 42, outside
    // the stated count.
    for (int number = 2; number < 41; ++number) file += "---Other\nText\n";
    host.directory.Write("program.txt", file + "---On the level\nNow \"GET_DATA(level,0)\"  dB\n---Beyond\nText\n---");
    windows.Add(std::make_unique<WN_DATA_PAGE>(services, db, MakeForm()));
  }

  FI_LIST db{MakeSchema(), services.program, services.messages};
  SY_HELP help{services, db, 41};
};

TEST_F(Help, TheKeyShowsTheTopicOfTheFieldAndThenTheGeneralOneInTheSameWindow) {
  db[level].SetValue(25);
  Press({keys::F(1)});
  EXPECT_TRUE(Shows("On the level"));
  EXPECT_TRUE(Shows("Now 25 dB"));
  EXPECT_EQ(windows.Top()->Area(), (kit::Rect{10, 5, 60, 14}));
  // F1 inside help switches to the general topic in the window already open, so a single Escape
  // leads back to the page.
  Press({keys::F(1)});
  EXPECT_EQ(windows.Top()->Title(), "General");
  Press({keys::Escape});
  EXPECT_EQ(windows.Top()->Title(), "Sample");
}

TEST_F(Help, FieldsAreNotCheckedOnTheWayToHelpButAreAfterIt) {
  Type("7");
  // The typed 7 is out of bounds, but moving to help and back must not raise the error. Enter on
  // the same value does.
  Press({keys::F(1), keys::Escape});
  EXPECT_EQ(TakeMessages(), "");
  Type("7");
  Press({keys::Enter});
  EXPECT_THAT(TakeMessages(), testing::StartsWith("ERROR! Out of bounds"));
}

TEST_F(Help, AMissingTopicGivesTheGeneralOneAndAMissingFileNone) {
  for (const int number : {-1, 0, 42}) {
    // Shows another topic first, so the title General must come from the call that follows.
    help.ShowTopic(2);
    help.ShowTopic(number);
    EXPECT_EQ(windows.Top()->Title(), "General") << number;
  }
  platform::RemoveFile(host.ProgramFile(".txt"));
  help.ShowTopic(1);
  EXPECT_EQ(windows.Top()->Title(), "No Help");
  EXPECT_TRUE(Shows("No help available at this point."));
  EXPECT_EQ(TakeMessages(), "");
}

}  // namespace
}  // namespace kpt::sample
