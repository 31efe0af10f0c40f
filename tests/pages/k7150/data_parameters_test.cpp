#include "pages/k7150/k7150_test.h"

namespace kpt::k7150 {
namespace {

using DataParameters = K7150Test;

TEST_F(DataParameters, ItemsAreWrittenFrom320) {
  Type(dci, "1500");
  Type(shortDataMessage, "Disabled");
  const Items expected = {{155, "02"}, {68, "05"},  {69, "0A"},  {149, "05"}, {151, "05"},
                          {152, "0F"}, {153, "01"}, {154, "05"}, {156, "0F"}, {157, "EB 23"}};
  for (const auto& [item, bytes] : expected) {
    EXPECT_EQ(Packed(item, {3, 19}), "") << item;
    EXPECT_EQ(Packed(item, {3, 20}), bytes) << item;
  }
  EXPECT_EQ(Packed(158, {4, 0}), "");
  EXPECT_EQ(Packed(158, {4, 1}), "00");

  Unpack({{157, "00 0F"}}, {3, 20});
  EXPECT_EQ(db[dci].GetValue(), 1500);
  EXPECT_EQ(db[sYND].GetValue(), "F");
}

TEST_F(DataParameters, SynchronisationWordIsHexadecimal) {
  EXPECT_EQ(Type(sYND, "12g4"), "ERROR! The value entered is not hex number between 0 and FFFF");
  EXPECT_EQ(Type(sYND, "c4d"), "");
  EXPECT_EQ(Packed(157), "0C 4D");
}

TEST_F(DataParameters, Item150ChangesItsShapeWithTheVersion) {
  Type(statusSDMIncomingCallTone, "Disabled");
  Type(suppressAllSoundTones, "Enabled");
  EXPECT_EQ(Packed(150, {0, 99}), "");
  EXPECT_EQ(Packed(150, {1, 0}), "02 00");
  EXPECT_EQ(Packed(150, {3, 19}), "02 00");
  EXPECT_EQ(Packed(150, {3, 20}), "00 01");
  EXPECT_EQ(Packed(150, {3, 21}), "03");
  EXPECT_EQ(Packed(150, {5, 1}), "03");
  EXPECT_EQ(Packed(150, {5, 2}), "07");
}

TEST_F(DataParameters, Item150IsReadFromItsFirstByteWithoutAMessage) {
  const struct {
    Version version;
    const char* read;
    const char* held;
  } cases[] = {{{3, 20}, "07 01", "02"}, {{3, 21}, "05", "01"}, {{5, 2}, "06", "06"}, {{5, 2}, "05 02", "05"}};
  for (const auto& each : cases) {
    Unpack({{150, each.read}}, each.version);
    EXPECT_EQ(TakeMessages(), "");
    EXPECT_EQ(Packed(150), each.held) << each.read;
  }
}

}  // namespace
}  // namespace kpt::k7150
