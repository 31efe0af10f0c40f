#include "database/version.h"

#include <gtest/gtest.h>

namespace kpt {
namespace {

TEST(Version, IsReadFromFourDecimalDigits) {
  const std::pair<std::string_view, std::optional<Version>> cases[] = {
      {"0504", Version{5, 4}}, {"0320", Version{3, 20}}, {"1299x", Version{12, 99}},
      {"05A4", std::nullopt},  {"050", std::nullopt},
  };
  for (const auto& [text, version] : cases) EXPECT_EQ(Version::Parse(text), version) << text;
  EXPECT_EQ((Version{3, 2}).ToText(), "0302");
}

}  // namespace
}  // namespace kpt
