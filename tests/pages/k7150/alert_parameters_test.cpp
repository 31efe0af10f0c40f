#include "pages/k7150/k7150_test.h"

namespace kpt::k7150 {
namespace {

using AlertParameters = K7150Test;

TEST_F(AlertParameters, KindsOfCallCanBeChosenOnlyWhileTheyMatter) {
  Type(extAlert, "Enabled");
  EXPECT_TRUE(db[cadence].IsEnabled());
  EXPECT_FALSE(db[alertOnStatusCalls].IsEnabled());

  Type(alertOnAllCalls, "Disabled");
  EXPECT_TRUE(db[alertOnStatusCalls].IsEnabled());
  Type(alertOnGroupCalls, "Disabled");
  EXPECT_EQ(Packed(118), "0F 0A 01 77");

  Type(extAlert, "Disabled");
  EXPECT_FALSE(db[delayTime].IsEnabled());
  EXPECT_FALSE(db[alertOnStatusCalls].IsEnabled());
  EXPECT_EQ(Packed(118), "0F 00 01 77");

  Type(extAlert, "Enabled");
  Type(delayTime, "14");
  Type(alertOnAllCalls, "Enabled");
  EXPECT_EQ(Packed(118), "0E 0A 01 7F");
}

TEST_F(AlertParameters, BothSwitchesAreDerivedFromOtherBytes) {
  Unpack({{118, "0F 07 02 3F"}});
  EXPECT_TRUE(db[extAlert].IsOn());
  EXPECT_EQ(db[activeTime].GetValue(), 7);
  EXPECT_FALSE(db[alertOnAllCalls].IsOn());

  Unpack({{118, "0E 00 02 7F"}});
  EXPECT_FALSE(db[extAlert].IsOn());
  EXPECT_EQ(db[activeTime].GetValue(), 10);
  EXPECT_TRUE(db[alertOnAllCalls].IsOn());
}

TEST_F(AlertParameters, TonesCanBeSwitchedOffFrom403) {
  Type(toneOnStatusCalls, "Disabled");
  Type(toneOnGroupCalls, "Disabled");
  EXPECT_EQ(Packed(160, {4, 2}), "");
  EXPECT_EQ(Packed(160, {4, 3}), "37");

  Unpack({{160, "21"}}, {4, 3});
  EXPECT_TRUE(db[toneOnIncludeCalls].IsOn());
  EXPECT_EQ(Packed(160), "21");
  Unpack({{160, "21"}}, {4, 2});
  EXPECT_EQ(Packed(160), "7F");
}

}  // namespace
}  // namespace kpt::k7150
