/*
 * Checks how the hunting settings limit each other while typed and how they convert to and from
 * item bytes. The channel tables are unpacked and packed again, which shows where reading stopped,
 * as dropped entries come back as zeros.
 */
#include "pages/k7150/k7150_test.h"

namespace kpt::k7150 {
namespace {

using HuntParameters = K7150Test;

TEST_F(HuntParameters, SamplingIntervalIsCountedInSlots) {
  // A second is 9.375 slots, rounded down: 10 seconds are 93.75 slots, packed as 93 or 5D.
  for (const auto& [minutes, seconds, slots] : {std::tuple{0, 10, "00 5D"}, {2, 0, "04 65"}, {30, 0, "41 EB"}}) {
    db[revalSmplIntvlMin].SetValue(minutes);
    db[revalSmplIntvlSec].SetValue(seconds);
    EXPECT_EQ(Packed(124), slots);
    // 93 slots are only 9.92 seconds, so reading has to round up to return 10.
    Unpack({});
    EXPECT_EQ(db[revalSmplIntvlMin].GetValue(), minutes);
    EXPECT_EQ(db[revalSmplIntvlSec].GetValue(), seconds);
  }
  // The loop leaves 30 minutes set, which allows no seconds on top.
  EXPECT_EQ(Type(revalSmplIntvlSec, "1"), "ERROR! Out of bounds - 1 is greater than 0");
}

TEST_F(HuntParameters, DisabledBackgroundHuntHasNoInterval) {
  Type(revalHunt, "Disabled");
  EXPECT_FALSE(db[revalSmplIntvlMin].IsEnabled());
  EXPECT_EQ(Packed(124), "00 00");
  Type(revalHunt, "Enabled");
  EXPECT_EQ(Type(revalSmplIntvlSec, "9"), "ERROR! Out of bounds - 9 is less than 10");
  Unpack({{124, "00 00"}});
  EXPECT_FALSE(db[revalHunt].IsOn());
}

TEST_F(HuntParameters, HuntChannelsEndAtAZeroOrAtTheTablesEnd) {
  // An entry has two bytes with the timeshared flag in the top bit, so 82 BC is channel 700 with
  // the flag set. The zero entry ends the table: 7 is dropped and item 22 counts 3.
  Unpack({{21, "00 05 82 BC 00 0C 00 00 00 07"}});
  EXPECT_EQ(db[normHuntChan_chan].GetValue(1), 700);
  EXPECT_EQ(db[normHuntChan_cont].GetText(1), "Timeshared");
  EXPECT_EQ(Packed(21), "00 05 82 BC 00 0C" + Repeat("00", 58));
  EXPECT_EQ(Packed(22), "03");
  Unpack({{21, Repeat("01", 81)}});
  EXPECT_EQ(Packed(22), "20");
  EXPECT_EQ(TakeMessages(), "");
}

TEST_F(HuntParameters, NonApplicableBlocksAscendWithinTheTrunkedChannels) {
  // Blocks are pairs of first and last channel, here 10-20 and 300-400. The third ends at 0, so it
  // and the one after it are dropped.
  Unpack({{25, "00 0A 00 14 01 2C 01 90 00 01 00 00 00 02 00 03"}, {24, "01 F4"}});
  EXPECT_EQ(Packed(25), "00 0A 00 14 01 2C 01 90" + Repeat("00", 32));
  EXPECT_EQ(Type(nonApplChanNum_from, "20", 1), "ERROR! Out of bounds - 20 is less than 21");
  EXPECT_EQ(Type(nonApplChanNum_to, "299", 1), "ERROR! Out of bounds - 299 is less than 300");
  EXPECT_EQ(Type(nonApplChanNum_to, "501", 1), "ERROR! Out of bounds - 501 is greater than 500");
  Unpack({{25, "00 0A 00 14 00 00 01 90 00 30 00 40"}});
  EXPECT_EQ(Packed(25), "00 0A 00 14" + Repeat("00", 36));
}

TEST_F(HuntParameters, OlderRadiosLackTheLaterSettings) {
  Type(voteNowAdviceMargin, "5");
  // Bit 0 is the switch and the margin lies above it: 5 * 2 + 1 is 0B.
  EXPECT_EQ(Packed(143, {3, 0}), "0B");
  EXPECT_EQ(Packed(143, {2, 10}), "");
  Type(voteNowAdviceEnabled, "Disabled");
  EXPECT_FALSE(db[voteNowAdviceMargin].IsEnabled());

  Type(norvOptimisedHunting, "Enabled");
  for (const auto& [item, byte] : {std::pair{159, "FF"}, {63, "0A"}, {44, "0A"}, {45, "0A"}, {46, "0A"}, {58, "02"}}) {
    EXPECT_EQ(Packed(item, {4, 0}), byte);
    EXPECT_EQ(Packed(item, {3, 99}), "");
  }
}

}  // namespace
}  // namespace kpt::k7150
