#include "pages/k7150/k7150_test.h"

namespace kpt::k7150 {
namespace {

using Economiser = K7150Test;

TEST_F(Economiser, TimeoutRunsFromTenSecondsToEighteenHours) {
  EXPECT_EQ(Type(econTimeoutWithIgnOnHrTime, "18"), "");
  EXPECT_EQ(Type(econTimeoutWithIgnOnMinTime, "1"), "ERROR! Out of bounds - 1 is greater than 0");
  EXPECT_EQ(Type(econTimeoutWithIgnOffMinTime, "0"), "");
  EXPECT_EQ(Type(econTimeoutWithIgnOffSecTime, "9"), "ERROR! Out of bounds - 9 is less than 10");
  EXPECT_EQ(Type(econTimeoutWithIgnOffSecTime, "10"), "");
  EXPECT_EQ(Packed(116), "FD 20 00 0A");
}

TEST_F(Economiser, TimesAboveNineHoursAreReadUnsigned) {
  Unpack({{116, "8C A0 0E 8B"}});
  EXPECT_EQ(db[econTimeoutWithIgnOnHrTime].GetValue(), 10);
  EXPECT_EQ(db[econTimeoutWithIgnOffHrTime].GetValue(), 1);
  EXPECT_EQ(db[econTimeoutWithIgnOffMinTime].GetValue(), 2);
  EXPECT_EQ(db[econTimeoutWithIgnOffSecTime].GetValue(), 3);
}

TEST_F(Economiser, DisablingATimeoutResetsAndLocksItsTime) {
  Type(econTimeoutWithIgnOnHrTime, "5");
  Type(econTimeoutWithIgnOnEnabled, "Disabled");
  EXPECT_EQ(db[econTimeoutWithIgnOnHrTime].GetValue(), 1);
  EXPECT_FALSE(db[econTimeoutWithIgnOnSecTime].IsEnabled());
  EXPECT_TRUE(db[econTimeoutWithIgnOffSecTime].IsEnabled());
}

TEST_F(Economiser, OlderRadiosHaveOneSwitchForBothTimeouts) {
  Type(econTimeoutWithIgnOnEnabled, "Disabled");
  // Bits 0, 4, 6 and 7 are other pages' defaults.
  EXPECT_EQ(Packed(120, {5, 1}), "D3");
  EXPECT_EQ(Packed(120, {5, 2}), "D1");

  Unpack({{120, "D3"}, {116, "00 00 00 3C"}}, {5, 1});
  EXPECT_FALSE(db[econTimeoutWithIgnOnEnabled].IsOn());
  EXPECT_TRUE(db[econTimeoutWithIgnOffEnabled].IsOn());

  Unpack({{120, "D1"}, {161, "04"}}, {5, 1});
  EXPECT_FALSE(db[econTimeoutWithIgnOffEnabled].IsOn());
  Unpack({{120, "D1"}, {161, "A4"}}, {5, 2});
  EXPECT_TRUE(db[econTimeoutWithIgnOffEnabled].IsOn());
  EXPECT_TRUE(db[ecrCallClear].IsOn());
  EXPECT_FALSE(db[singlePressPTTCall].IsOn());
  EXPECT_FALSE(db[muteRxAudioSOSCalls].IsOn());
}

}  // namespace
}  // namespace kpt::k7150
