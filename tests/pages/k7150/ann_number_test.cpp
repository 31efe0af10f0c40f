#include "pages/k7150/rules/ann_number.h"

#include <gtest/gtest.h>

namespace kpt::k7150 {
namespace {

using enum AnnModel;
using enum NP_ANN_NUMBER::Status;

// Idents 2 to 1601 are two large fleets, 1602 to 5601 standard fleets, and the rest mini-fleets.
constexpr FleetStructure Mixed{.fpp = 2, .mep = 3};

TEST(AnnNumber, ConvertsBetweenDigitsAndAddress) {
  const struct {
    const char* dialled;
    AnnModel model;
    int prefix, ident, baseIdent, highest, inFleet;
    bool group;
  } cases[] = {
      {"70200", Small, 0, 2, 2, 899, 200, false},       {"791998", Medium, 9, 1600, 1502, 998, 998, true},
      {"7052089", Large, 5, 1671, 1602, 89, 89, false}, {"71276990", ExtendedLarge, 127, 5592, 5592, 99, 90, true},
      {"77020", Small, 0, 5602, 5602, 41, 20, false},   {"97041", Small, 0, 5667, 5646, 41, 41, false},
      {"87193", Small, 0, 5757, 5754, 93, 93, true},
  };
  for (const auto& c : cases) {
    for (const auto& number : {NP_ANN_NUMBER(c.dialled, Mixed, c.model), {c.prefix, c.ident, Mixed, c.model}}) {
      SCOPED_TRACE(c.dialled);
      ASSERT_EQ(number.GetStatus(), Valid);
      EXPECT_EQ(number.GetDialledString(), c.dialled);
      EXPECT_EQ(number.GetPrefix(), c.prefix);
      EXPECT_EQ(number.GetIdent(), c.ident);
      EXPECT_EQ(number.GetBaseIdent(), c.baseIdent);
      EXPECT_EQ(number.GetHighestInFleetNumber(), c.highest);
      EXPECT_EQ(number.GetInFleetNumber(), c.inFleet);
      EXPECT_EQ(number.IsGroup(), c.group);
    }
  }
}

TEST(AnnNumber, ExtendedModelTakesSevenDigitsButWritesEight) {
  const NP_ANN_NUMBER typed("7120200", Mixed, ExtendedLarge);
  EXPECT_EQ(typed.GetPrefix(), 12);
  EXPECT_EQ(typed.GetDialledString(), "7120200");
  EXPECT_EQ(NP_ANN_NUMBER(12, 2, Mixed, ExtendedLarge).GetDialledString(), "70120200");
}

TEST(AnnNumber, TellsWhyDigitsAreNoNumber) {
  const struct {
    const char* dialled;
    FleetStructure structure;
    AnnModel model;
    NP_ANN_NUMBER::Status status;
  } cases[] = {
      {"700a", {}, Small, WrongDigitCount},    {"700200", {}, Small, WrongDigitCount},
      {"7002a", {}, Small, NonDigit},          {"70200", {3, 7}, Small, Valid},
      {"70200", {3, 8}, Small, BadStructure},  {"70200", {11, 0}, Small, BadStructure},
      {"70020", {0, -1}, Small, BadStructure}, {"71280020", {}, ExtendedLarge, BadPrefix},
      {"70999", Mixed, Small, NoSuchNumber},   {"70020", Mixed, Small, NoSuchNumber},
      {"80020", {}, Small, NoSuchNumber},      {"77042", Mixed, Small, NoSuchNumber},
      {"79999", {}, Small, OutsideStructure},  {"99993", Mixed, Small, OutsideStructure},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NP_ANN_NUMBER(c.dialled, c.structure, c.model).GetStatus(), c.status) << c.dialled;
  }
}

TEST(AnnNumber, SomeAddressesHaveNoNumber) {
  for (const int ident : {1, 801, 5668, 5669, 8001, 8100}) {
    EXPECT_EQ(NP_ANN_NUMBER(0, ident, Mixed, Small).GetStatus(), OutsideStructure) << ident;
  }
  for (const int ident : {68, 69}) EXPECT_EQ(NP_ANN_NUMBER(0, ident, {0, 10}, Small).GetStatus(), OutsideStructure);
  EXPECT_EQ(NP_ANN_NUMBER(10, 2, Mixed, Medium).GetStatus(), BadPrefix);
}

}  // namespace
}  // namespace kpt::k7150
