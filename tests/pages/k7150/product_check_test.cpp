/*
 * Checks which radios the database accepts, how a file from an older version is saved again and
 * how many databases a radio reports. Product and version arrive as text, so malformed versions
 * are refused along with those that are too new.
 */
#include "database/ri_file.h"
#include "k7150_test.h"

namespace kpt::k7150 {
namespace {

using ProductCheck = K7150Test;

TEST_F(ProductCheck, TakesK7150RadiosUpToVersionFiveOhFour) {
  const struct {
    std::string_view product;
    std::string_view version;
    std::optional<Version> taken;
  } cases[] = {
      {"K7150", "0504", Version{5, 4}},     {"K7150", "0000", Version{0, 0}}, {"K7150", "0499", Version{4, 99}},
      {"K7150-UHF", "0300", Version{3, 0}}, {"K7150", "0505", std::nullopt},  {"K7150", "0600", std::nullopt},
      {"K7150", "05A4", std::nullopt},      {"K7150", "050", std::nullopt},   {"K715", "0300", std::nullopt},
      {"K7185", "0300", std::nullopt},      {"k7150", "0300", std::nullopt},  {"", "", std::nullopt},
  };
  // A name that goes on after K7150 is accepted, but the case of the letter matters. The version
  // needs four digits and may not exceed 0504.
  for (const auto& [product, version, taken] : cases) {
    EXPECT_EQ(database.Check({std::string(product), std::string(version)}, Operation::Program), taken)
        << product << ' ' << version;
  }
}

TEST_F(ProductCheck, FileOfAnOlderVersionIsSavedInTheNewest) {
  using namespace std::string_literals;
  // The s suffix keeps the null character that ends the record; a plain literal would be cut off
  // there when turned into a string.
  const std::string product = "f0000054B37313530E3\r\n\0"s;
  const RI_FILE file(database, MakeProduct().link.bufferSize);
  EXPECT_EQ(file.Decode(product + "f0000043033323037\r\n\0"s), Database::Outcome::Taken);
  // Only the version record differs from the file that was read.
  EXPECT_TRUE(file.Encode().value().starts_with(product + "f0000043035303433\r\n\0"s));
}

TEST_F(ProductCheck, RadiosHoldTwoDatabasesFromVersionThree) {
  const auto count = [this](std::string_view version) {
    return database.GetDefinition().countDatabases({"K7150", std::string(version)});
  };
  EXPECT_EQ(count("0299"), 0);
  // Version 3.0 is the first to report any; 2.99 above still gives 0.
  EXPECT_EQ(count("0300"), 2);
  EXPECT_EQ(count("0504"), 2);
}

}  // namespace
}  // namespace kpt::k7150
