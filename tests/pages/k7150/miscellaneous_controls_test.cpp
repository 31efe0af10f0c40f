/*
 * Checks the function button, the power-up message and some settings that only newer radios hold,
 * by what a typed value enables, clears or packs to.
 */
#include "pages/k7150/k7150_test.h"

namespace kpt::k7150 {
namespace {

using MiscellaneousControls = K7150Test;

TEST_F(MiscellaneousControls, FunctionDecidesWhatElseTheButtonNeeds) {
  Type(fcnButtonCallStr, "21");
  Type(fcnButtonFcn, "Auxiliary Output");
  EXPECT_TRUE(db[fcnButtonOpn].IsEnabled());
  EXPECT_FALSE(db[fcnButtonCallStr].IsEnabled());
  // This function only locks the call string; External Alert below clears it as well.
  EXPECT_EQ(db[fcnButtonCallStr].GetValue(), "21");

  Type(fcnButtonFcn, "External Alert");
  EXPECT_FALSE(db[fcnButtonOpn].IsEnabled());
  EXPECT_EQ(db[fcnButtonCallStr].GetValue(), "");

  Type(fcnButtonFcn, "Preset Call");
  EXPECT_TRUE(db[fcnButtonCallStr].IsEnabled());
}

TEST_F(MiscellaneousControls, PowerUpMessageIsWhatTheDisplayCanShow) {
  EXPECT_EQ(Type(pwrUpMsg, "a&b"),
            "ERROR! POWER-UP MESSAGE may include the characters 'A' - 'Z', '0' - '9', '*', '/', '\\', '+', '-', '<', "
            "'>' and space.");
  EXPECT_EQ(Type(pwrUpMsg, "cab <7\\"), "");
  // Letters are stored as capitals, and a zero byte closes the text.
  EXPECT_EQ(Packed(131), "43 41 42 20 3C 37 5C 00");

  // The last byte counts as the end of the text whatever it holds, so the C is lost.
  Unpack({{131, "41 42 43"}});
  EXPECT_EQ(db[pwrUpMsg].GetValue(), "AB");
  Unpack({{131, Repeat("41", 60)}});
  EXPECT_EQ(db[pwrUpMsg].GetValue(), std::string(24, 'A'));
  EXPECT_EQ(TakeMessages(), "");
}

TEST_F(MiscellaneousControls, NewerSettingsAreNotSentToOlderRadios) {
  Type(radioMessageLanguage, "French");
  Type(resetAfterError, "Enabled");
  Type(dtmfDialingTimeoutDuration, "1500");
  EXPECT_EQ(Packed(141, {2, 99}), "");
  EXPECT_EQ(Packed(141, {3, 0}), "02");
  // Enabling the reset clears bit 2, which turns FF into FB. A 3.99 radio gets the bit set
  // regardless.
  EXPECT_EQ(Packed(106, {3, 99}), "FF");
  EXPECT_EQ(Packed(106, {4, 0}), "FB");
  EXPECT_EQ(Packed(163, {4, 4}), "");
  EXPECT_EQ(Packed(163, {4, 5}), "0F");
}

}  // namespace
}  // namespace kpt::k7150
