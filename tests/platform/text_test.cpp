/*
 * Checks printf-style formatting of long arguments and case handling that leaves bytes outside the
 * ASCII letters alone.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

namespace kpt {
namespace {

TEST(Text, FormatKeepsLongArgumentsWholeAndUninterpreted) {
  const std::string name = std::string(5000, 'x') + "%s%n";
  EXPECT_EQ(Format("<%s> %02X", name.c_str(), 10), "<" + name + "> 0A");
}

TEST(Text, CaseFoldingTouchesOnlyAsciiLetters) {
  // ` and { are the neighbours of a and z.
  EXPECT_EQ(ToUpper("az`{é1"), "AZ`{é1");
  EXPECT_TRUE(EqualsIgnoringCase("Com2", "COM2"));
  EXPECT_FALSE(EqualsIgnoringCase("COM", "COM2"));
}

}  // namespace
}  // namespace kpt
