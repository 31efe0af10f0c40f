/*
 * Checks the text form of a radio's contents in both directions, and that a faulty line is
 * reported by its number.
 */
#include "simulated_radio/contents.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace kpt::sim {
namespace {

TEST(RadioContents, AreReadFromTextAndSurviveBeingWritten) {
  // The indented line continues item 12, which therefore has four bytes, while item 13 stays
  // empty.
  Contents contents = ParseContents(
      "# A van's radio.\r\nproduct: K7185\r\nversion: 0201\n\n"
      "12: 0a 0B  # first\n    0C0D\n13:\ndatabase: 2\n12: FF\n");
  const Contents expected{
      .product = "K7185", .version = "0201", .databases = {{{12, {10, 11, 12, 13}}, {13, {}}}, {{12, {255}}}}};
  EXPECT_EQ(contents, expected);

  contents.databases[1][200] = Bytes(70, 0x5A);
  EXPECT_EQ(ParseContents(FormatContents(contents)), contents);
}

TEST(RadioContents, AMistakeIsReportedWithItsLine) {
  for (const std::string line : {"2: 0G", "2: 1", "256: 00", "0: 00", "1: 00", "colour: 00", "database: 3", "00"}) {
    EXPECT_THAT([&] { ParseContents("1: 00\n" + line); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("line 2: ")))
        << line;
  }
}

}  // namespace
}  // namespace kpt::sim
