#include <gmock/gmock.h>

#include "pages/k7150/k7150_test.h"

namespace kpt::k7150 {
namespace {

using AnnInterfleetParties = K7150Test;
constexpr TextId CallString = annInterfltCallStrs_annCallStr;

TEST_F(AnnInterfleetParties, EachFaultHasItsMessage) {
  Unpack({{147, "03"}, {140, "00 05 00 06 06 38"}});
  TakeMessages();
  AddRows(annInterfltCallStrs, 1);
  const std::pair<const char*, const char*> cases[] = {
      {"7a", "may only contain"},   {"70020", "Wrong number of digits"}, {"71280020", "Prefix out of range"},
      {"7070020", "no FPP or MEP"}, {"7060020", "are inconsistent"},     {"7050019", "does not represent"},
  };
  for (const auto& [text, message] : cases) EXPECT_THAT(Type(CallString, text), testing::HasSubstr(message));

  EXPECT_EQ(Type(CallString, "7050020"), "");
  EXPECT_EQ(Type(CallString, "7059999"), "");
  EXPECT_EQ(db[CallString].GetValue(), "7050020");
}

TEST_F(AnnInterfleetParties, VersionChoosesTheItem) {
  AddRows(annInterfltCallStrs, 2);
  db[CallString].SetValue("12345678", 0);
  db[CallString].SetValue("7050020", 1);
  db[CallString].SetValue("70020", 2);
  const std::string bytes = "12 34 56 78 70 50 02 0F" + Repeat("FF", 24);
  EXPECT_EQ(Packed(139, {3, 0}) + Packed(148, {3, 0}), "");
  EXPECT_EQ(Packed(139, {3, 2}), bytes);
  EXPECT_EQ(Packed(148, {3, 2}) + Packed(139, {3, 3}), "");
  EXPECT_EQ(Packed(148, {3, 3}), bytes);

  const std::pair<Version, const char*> reads[] = {
      {{3, 0}, ""}, {{3, 1}, "12345678"}, {{3, 2}, "12345678"}, {{3, 3}, "7050020"}, {{5, 4}, "7050020"}};
  for (const auto& [version, first] : reads) {
    Unpack({{139, "12 34 56 78" + Repeat("FF", 28)}, {148, "70 50 02 0F" + Repeat("FF", 28)}}, version);
    EXPECT_EQ(db[annInterfltCallStrs].GetRowCount(), *first == 0 ? 0 : 1) << version.ToText();
    EXPECT_EQ(db[CallString].GetValue(0), first) << version.ToText();
  }
}

TEST_F(AnnInterfleetParties, StringBehindAnEmptyEntryIsKept) {
  Unpack({{148, "FF FF FF FF 12 3F FF FF" + Repeat("FF", 24) + " 11 11 11 11"}});
  EXPECT_EQ(db[annInterfltCallStrs].GetRowCount(), 2);
  EXPECT_EQ(db[CallString].GetValue(1), "123");
}

}  // namespace
}  // namespace kpt::k7150
