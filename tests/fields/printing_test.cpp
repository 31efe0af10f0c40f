#include "fields/printout.h"
#include "fields/sample_page.h"
#include "services/wn_text.h"

namespace kpt::sample {
namespace {

using Printing = PageTest;

std::string Paper(const std::string& title, std::vector<std::string> lines) {
  std::string bytes = title + "\n\r\n\r";
  for (std::string& line : lines) {
    line.resize(80, ' ');
    bytes += line + "\n\r";
  }
  return bytes + "\n\n";
}

TEST_F(Printing, EveryRowIsPrintedAndWhatLiesBelowMakesRoom) {
  Db()[name].SetValue("A\x1B");
  for (int row = 0; row < 4; ++row) Db()[channels].InsertRow(row);
  const std::string expected = Paper("Sample", {
                                                   "Level     10",
                                                   "Name      A?",
                                                   "          Disabled    33  s",
                                                   "          Low         777",
                                                   "   101  / 450.00000   Disabled",
                                                   "   102  / 450.00000   Disabled",
                                                   "   103  / 450.00000   Disabled",
                                                   "   104  / 450.00000   Disabled",
                                                   "   105  / 450.00000   Disabled",
                                                   "",
                                                   "",
                                                   "Tones     7",
                                               });

  WN_DATA_PAGE(services, Db(), form).Print();
  Open();
  TabTo("channels_scan 4");
  Press({kit::Alt(U'p')});
  Wait({});
  EXPECT_THAT(host.printers[0].jobs, testing::ElementsAre(expected, expected));
  EXPECT_THAT(host.printers[0].jobTitles, testing::ElementsAre("program - Sample", "program - Sample"));

  TakeMessages();
  host.printers[0].status.selected = false;
  Press({kit::Alt(U'p')});
  EXPECT_EQ(TakeMessages(), "ERROR! Printer not selected");
}

TEST_F(Printing, TextsEndAtThePapersEdgeAndBoxesAtTheirOwn) {
  kit::Window window({}, {.title = "T"});
  EXPECT_EQ(MakePrintout(window), Paper("T", {""}));

  window.Emplace<WN_LABEL>(Spot{75, 0, 2}, "1234567");
  window.Emplace<WN_TEXT_BOX>(kit::Rect{1, 1, 3, 2}, "abcde\nf\n");
  window.Emplace<WN_LABEL>(0, 200, "Too far down");
  EXPECT_EQ(MakePrintout(window), Paper("T", {std::string(75, ' ') + "12345", " abc", " f"}));
}

}  // namespace
}  // namespace kpt::sample
