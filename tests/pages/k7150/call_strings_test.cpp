#include "pages/k7150/k7150_test.h"

namespace kpt::k7150 {
namespace {

using CallStrings = K7150Test;

constexpr TextId Strings[] = {despButtonCallStr, fcnButtonCallStr, ecrCallStr, SDMDespCallStr};

TEST_F(CallStrings, LieBackToBackInHalfBytes) {
  const struct {
    Version version;
    const char* texts[4];
    const char* bytes;
  } cases[] = {
      {{3, 21}, {"12#", "", "3*", ""}, "12 FF 3A FF"},   {{3, 21}, {"1#2", "", "", ""}, "1B 2F FF FF"},
      {{3, 21}, {"", "5", "", ""}, "F5 FF FF"},          {{3, 21}, {"12", "34", "56", "78"}, "12 F3 4F 56 F7 8F"},
      {{3, 20}, {"1", "2", "34", ""}, "1F 2F 34 FF FF"}, {{3, 20}, {"1", "2", "34", "5"}, "1F 2F 34 FF F5"},
      {{3, 20}, {"1", "2", "3", ""}, "1F 2F 3F"},        {{3, 20}, {"1", "2", "3#", "5"}, "1F 2F 3F 5F"},
  };
  for (const auto& each : cases) {
    for (const int i : Indexes(4)) db[Strings[i]].SetValue(each.texts[i]);
    EXPECT_EQ(Packed(114, each.version), each.bytes);
  }
}

TEST_F(CallStrings, FourthIsReadFrom321) {
  Unpack({{114, "1B 2F F3 AF 7C F0"}}, {3, 21});
  EXPECT_EQ(db[despButtonCallStr].GetValue(), "1#2");
  EXPECT_EQ(db[fcnButtonCallStr].GetValue(), "");
  EXPECT_EQ(db[ecrCallStr].GetValue(), "3*");
  EXPECT_EQ(db[SDMDespCallStr].GetValue(), "7*");

  Unpack({{114, "1F 2F 3F 4F"}}, {3, 20});
  EXPECT_EQ(db[ecrCallStr].GetValue(), "3");
  EXPECT_EQ(db[SDMDespCallStr].GetValue(), "");
}

TEST_F(CallStrings, DamagedItemIsCutWithoutAMessage) {
  // A string ends after 33 digits, and the next begins with the half-byte that follows them.
  const struct {
    std::string bytes;
    const char* texts[3];
  } cases[] = {
      {Repeat("11", 20) + " F2", {"1111111", "2", ""}},
      {Repeat("11", 16) + " 1F 2F 3F", {"", "2", "3"}},
  };
  for (const auto& [bytes, texts] : cases) {
    Unpack({{114, bytes}});
    EXPECT_EQ(TakeMessages(), "");
    EXPECT_EQ(db[despButtonCallStr].GetValue(), std::string(31, '1'));
    for (const int i : Indexes(3)) EXPECT_EQ(db[Strings[i + 1]].GetValue(), texts[i]) << bytes;
  }
}

TEST_F(CallStrings, OnlyKeysOfTheKeypadAreTaken) {
  AddRows(presetNum, 1);
  const std::string rule = " may contain the following characters '0' - '9', '*' and '#'";
  EXPECT_EQ(Type(despButtonCallStr, "12A"), "ERROR! DESP BUTTON CALL STRING" + rule + ".");
  EXPECT_EQ(Type(fcnButtonCallStr, "1 2"), "ERROR! FCN BUTTON CALL STRING" + rule + ".");
  EXPECT_EQ(Type(ecrCallStr, "12A"), "ERROR! ECR CALL STRING" + rule + " ");
  EXPECT_EQ(Type(SDMDespCallStr, "-"), "ERROR! SDM DESPATCHER CALL STRING" + rule + ".");
  EXPECT_EQ(Type(presetNum_callStr, "x"), "ERROR! CALL STRINGS" + rule + ".");
  EXPECT_EQ(Packed(114), "FF FF");
}

}  // namespace
}  // namespace kpt::k7150
