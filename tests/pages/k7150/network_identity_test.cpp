/*
 * Checks the settings that identify the network, where one field limits another: the network type
 * bounds the codes and the SIL field, and the samples bound their error limits. What is packed
 * also depends on the version, and a later version does not always hold what an earlier one did.
 */
#include "pages/k7150/k7150_test.h"

namespace kpt::k7150 {
namespace {

using NetworkIdentity = K7150Test;

TEST_F(NetworkIdentity, OnlySomeVersionsTakeSeveralCodes) {
  EXPECT_EQ(Packed(19), "81");
  // The top bit of the first byte is the network type. It has no meaning in the codes that follow,
  // so FF is kept as 7F.
  Unpack({{19, "05 FF 09"}});
  for (const Version version : {Version{3, 7}, Version{3, 99}, Version{5, 0}}) {
    EXPECT_EQ(Packed(19, version), "05 7F 09");
  }
  for (const Version version : {Version{3, 6}, Version{4, 5}}) EXPECT_EQ(Packed(19, version), "05");
  Unpack({{19, Repeat("01", 20)}});
  EXPECT_EQ(db[ntIdentCode].GetRowCount(), 8);
}

TEST_F(NetworkIdentity, NationalNetworkHasOneShortCode) {
  Unpack({{19, "82 01"}});
  EXPECT_EQ(Packed(19), "82");
  Type(ntType, "Regional");
  AddRows(ntIdentCode, 3);
  EXPECT_EQ(Type(ntIdentCode_netopid, "127", 2), "");
  // Changing the type cuts the table to one row at once, and the code may then be 3 at most
  // instead of 127.
  Type(ntType, "National");
  EXPECT_EQ(db[ntIdentCode].GetRowCount(), 1);
  EXPECT_EQ(Type(ntIdentCode_netopid, "4"), "ERROR! Out of bounds - 4 is greater than 3");
  EXPECT_FALSE(db[ntIdentCode].InsertRow(0));
}

TEST_F(NetworkIdentity, SilFieldIsAbsentOrAtLeastThreeBits) {
  EXPECT_EQ(Type(silFldLen, "2"), "ERROR! Out of bounds - 2 is less than 3");
  EXPECT_EQ(Type(silFldLen, "9"), "");
  Type(ntType, "Regional");
  // The same field took 9 while the network was National; only 0, for no field, is accepted below
  // 3.
  EXPECT_EQ(Type(silFldLen, "5"), "ERROR! Out of bounds - 5 is greater than 4");
  EXPECT_EQ(Type(silFldLen, "0"), "");
}

TEST_F(NetworkIdentity, SyncSequenceIsHexadecimal) {
  EXPECT_EQ(Type(sYNC, "b4d7"), "");
  EXPECT_EQ(Type(sYNC, "G"), "ERROR! The value entered is not hex number between 0 and FFFF");
  // The refused G has left the earlier value in place.
  EXPECT_EQ(Packed(142, {3, 0}), "B4 D7");
  EXPECT_EQ(Packed(142, {2, 99}), "");
}

TEST_F(NetworkIdentity, SwitchesOfItem161CameInDifferentVersions) {
  Press(transmitSlotTiming);
  Type(siteSelectAndResumingHunt, "Enabled");
  // The byte 17 at 5.2 is bits 0, 1, 2 and 4. Bit 4 is the site selection typed above, which a 5.1
  // radio is not yet sent.
  const std::pair<Version, const char*> cases[] = {{{3, 6}, ""}, {{3, 7}, "01"}, {{3, 19}, "01"}, {{3, 20}, ""},
                                                   {{4, 5}, ""}, {{5, 1}, "03"}, {{5, 2}, "17"}};
  for (const auto& [version, byte] : cases) EXPECT_EQ(Packed(161, version), byte) << version.ToText();

  // Bits 0, 1 and 4 set; a switch that a version lacks reads as the radio then behaves, or keeps its default.
  const struct {
    Version version;
    const char *registration, *slotTiming, *siteSelect;
  } reads[] = {
      {{3, 6}, "Enabled", "MPT", "Disabled"},   {{3, 7}, "Disabled", "MPT", "Disabled"},
      {{3, 20}, "Disabled", "MPT", "Disabled"}, {{3, 99}, "Disabled", "MPT", "Disabled"},
      {{4, 0}, "Enabled", "MPT", "Disabled"},   {{4, 99}, "Enabled", "MPT", "Disabled"},
      {{5, 0}, "Disabled", "Norv", "Disabled"}, {{5, 1}, "Disabled", "Norv", "Disabled"},
      {{5, 2}, "Disabled", "Norv", "Enabled"},
  };
  for (const auto& each : reads) {
    // A set bit 0 reads as Disabled, so the Enabled expected at 3.6 and 4.0 is supplied and cannot
    // come from this byte.
    Unpack({{161, "13"}}, each.version);
    EXPECT_EQ(db[multipleRegistration].GetText(), each.registration) << each.version.ToText();
    EXPECT_EQ(db[transmitSlotTiming].GetText(), each.slotTiming) << each.version.ToText();
    EXPECT_EQ(db[siteSelectAndResumingHunt].GetText(), each.siteSelect) << each.version.ToText();
  }
}

TEST_F(NetworkIdentity, ErrorLimitsStayWithinTheirSamples) {
  // These samples are the defaults of items 48 and 49, 14 06 and 0F 36. A limit may equal its
  // sample but not exceed it.
  for (const auto& [limit, sample] : {std::pair{nx1C, 20}, {nx1T, 6}, {nx2C, 15}, {nx2T, 54}}) {
    EXPECT_EQ(Type(limit, std::to_string(sample)), "");
    EXPECT_NE(Type(limit, std::to_string(sample + 1)), "");
  }
}

}  // namespace
}  // namespace kpt::k7150
