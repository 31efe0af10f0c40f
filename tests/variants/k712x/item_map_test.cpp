/*
 * Checks how database fields become the numbered byte items of a radio image and come back from
 * them, for each model and firmware version. Most tests put data in by typing fields or through
 * Read, which packs the present data for a version, replaces chosen items and takes the result as
 * a radio's contents. They then pack single items or look at fields. The database lives through a
 * whole test, so values from one case are still there when the next one starts, and several tables
 * are ordered to make use of that.
 */
#include "variants/k712x/k712x_test.h"

namespace kpt::k712x {
namespace {

using namespace std::string_literals;

using Map = K712XTest;

// The comparison covers the sequence as well as the set of items, so moving an item within the map
// fails here even if its bytes stay the same.
TEST_F(Map, ItemsArePackedInTheirOrder) {
  std::vector<int> order;
  for (const RI_ITEM& item : database.GetMap().PackAll({5, 1})) order.push_back(item.GetNumber());
  const std::vector<int> expected = {
      128, 137, 113, 122, 132, 129, 145, 13,  15,  130, 83,  84,  85,  109, 74,  1,   4,   5,   138, 147,
      140, 6,   8,   7,   9,   2,   3,   20,  112, 111, 102, 107, 103, 108, 19,  142, 18,  17,  65,  56,
      57,  161, 48,  49,  51,  52,  53,  54,  55,  50,  92,  93,  95,  97,  94,  96,  66,  67,  70,  71,
      72,  73,  62,  98,  100, 76,  99,  124, 31,  21,  22,  25,  143, 159, 63,  44,  45,  46,  58,  23,
      24,  101, 162, 121, 104, 12,  14,  11,  16,  59,  82,  116, 120, 160, 118, 114, 117, 115, 106, 150,
      135, 136, 146, 68,  69,  155, 149, 151, 152, 153, 154, 156, 158, 157, 125, 110, 119, 126, 127, 40};
  EXPECT_EQ(order, expected);
}

TEST_F(Map, HoldsItsFillers) {
  Type(radioModel, "K7125");
  const Items expected = {{104, "00 00"}, {109, "06"}, {12, "00"},     {14, "31"},
                          {106, "07"},    {132, ""},   {112, "10 00"}, {11, "00 00 00 00 00 01 00 00 00 00 00 01"}};
  for (const auto& [item, bytes] : expected) EXPECT_EQ(Packed(item), bytes) << item;
  Type(resetAfterError, "Enabled");
  // The switch is stored inverted: enabling it clears bit 2, which turns 07 into 03.
  EXPECT_EQ(Packed(106), "03");
}

// Each case packs one item at the last version before a change and at the first version after it.
// The data is read once and then only the model changes, so the expected bytes come from the same
// stored values. A gate may open more than once: item 130 goes to a K7120 from 1.2 to 1.9 and
// again from 2.0.
TEST_F(Map, EachGateHasItsTwoSides) {
  // A group takes three bytes, a prefix and a two-byte ident: 05 with 012C, then 07 with 1234. Up
  // to 4.1 the item is filled with zeros to four groups, or 12 bytes; from 4.2 it ends after the
  // groups in use.
  const std::string twoGroups = "05 01 2C 07 12 34";
  Read("K7125", {5, 1}, {{137, "01 02 03 5A"}, {19, "05 06"}, {147, "02"}, {161, "05"}, {130, "02"}, {3, twoGroups}});
  EXPECT_EQ(db[ownGpAdr_prefix].GetValue(1), 7);
  EXPECT_EQ(db[ownGpAdr_ident].GetValue(1), 0x1234);
  const std::string noBar = "00 00 00 00 20";
  const struct {
    std::string_view model;
    int item;
    Version before;
    std::string bytesBefore;
    Version after;
    std::string bytesAfter;
  } cases[] = {
      {"K7120", 137, {3, 99}, "", {4, 0}, "01 02 03 00"},
      {"K7123", 137, {1, 0}, "01 02 03 5A", {4, 0}, "01 02 03 5A"},
      {"K7120", 130, {1, 1}, "", {1, 2}, "02"},
      {"K7120", 130, {1, 9}, "02", {1, 10}, ""},
      {"K7120", 130, {1, 99}, "", {2, 0}, "02"},
      {"K7125", 130, {1, 1}, "", {1, 12}, "02"},
      {"K7120", 138, {3, 0}, "", {3, 1}, "02 00 00 00"},
      {"K7120", 138, {3, 2}, "02 00 00 00", {3, 3}, ""},
      {"K7123", 138, {2, 99}, "", {3, 0}, "00 00 00 00"},
      {"K7125", 138, {3, 99}, "00 00 00 00", {4, 0}, ""},
      {"K7125", 3, {4, 1}, twoGroups + Repeat("00", 6), {4, 2}, twoGroups},
      {"K7120", 142, {2, 99}, "", {3, 0}, "C4 D7"},
      {"K7123", 142, {1, 4}, "", {1, 5}, "C4 D7"},
      {"K7120", 19, {1, 11}, "05", {1, 12}, "05 06"},
      {"K7120", 19, {4, 99}, "05", {5, 0}, "05 06"},
      {"K7123", 19, {1, 5}, "05", {1, 6}, "05 06"},
      {"K7123", 19, {1, 99}, "05 06", {2, 0}, "05"},
      {"K7125", 19, {4, 2}, "05", {4, 3}, "05 06"},
      {"K7120", 161, {1, 11}, "", {1, 12}, "01"},
      {"K7123", 161, {1, 6}, "", {1, 7}, "01"},
      {"K7125", 161, {4, 99}, "", {5, 0}, "01"},
      {"K7125", 161, {5, 0}, "01", {5, 1}, "05"},
      {"K7125", 162, {3, 7}, "", {3, 8}, noBar},
      {"K7125", 162, {3, 19}, noBar, {3, 20}, ""},
      {"K7125", 162, {4, 99}, "", {5, 0}, noBar},
      {"K7125", 160, {4, 1}, "", {4, 2}, "3F"},
      {"K7125", 150, {3, 99}, "", {4, 0}, "02"},
      {"K7125", 135, {3, 99}, "", {4, 0}, "04 00 04 01"},
      {"K7125", 146, {3, 99}, "", {4, 0}, "13"},
      {"K7125", 155, {3, 99}, "", {4, 0}, "02"},
      {"K7125", 157, {3, 99}, "", {4, 0}, "EB 23"},
      {"K7125", 158, {4, 0}, "", {4, 1}, "00"},
  };
  for (const auto& [model, item, before, bytesBefore, after, bytesAfter] : cases) {
    // Changing the model must not disturb the data that was read. A K7120 is sent 00 as the last
    // byte of item 137, yet the K7123 case after it still finds 5A there.
    Type(radioModel, model);
    EXPECT_EQ(Packed(item, before), bytesBefore) << model << " item " << item << " at " << before.ToText();
    EXPECT_EQ(Packed(item, after), bytesAfter) << model << " item " << item << " at " << after.ToText();
  }
}

// Bit 0 of item 161 means Disabled. Every case puts 01 into the image, so Enabled shows that the
// version's gate made the read pass over the bit. The case at 2.0 follows one that left Disabled,
// which proves that such a read sets the switch back instead of keeping the old value.
TEST_F(Map, TheRegistrationSwitchIsReadOnlyFromTheFirmwareThatSendsIt) {
  const struct {
    std::string model;
    Version version;
    std::string_view read;
  } cases[] = {
      {"K7120", {1, 11}, "Enabled"}, {"K7120", {1, 12}, "Disabled"}, {"K7120", {2, 0}, "Enabled"},
      {"K7120", {4, 99}, "Enabled"}, {"K7120", {5, 0}, "Disabled"},  {"K7123", {1, 6}, "Enabled"},
      {"K7123", {1, 7}, "Disabled"}, {"K7125", {1, 99}, "Disabled"}, {"K7125", {3, 10}, "Enabled"},
  };
  for (const auto& [model, version, read] : cases) {
    Read(model, version, {{161, "01"}});
    EXPECT_EQ(db[multipleRegistration].GetText(), read) << model << " at " << version.ToText();
  }
}

// The byte for a scheme depends on the version as well: Norv ANN goes out as 01 at 2.99 and as 08
// from 3.0. An empty result means that the item is not sent to that firmware.
TEST_F(Map, TheDiallingSchemeIsSentByModelAndFirmware) {
  const struct {
    std::string_view model;
    std::string_view scheme;
    Version version;
    std::string bytes;
  } cases[] = {
      {"K7120", "Norv ANN", {1, 5}, "01"}, {"K7120", "Norv ANN", {1, 12}, ""},   {"K7120", "Norv ANN", {3, 2}, "08"},
      {"K7123", "Norv ANN", {3, 2}, "08"}, {"K7125", "Norv ANN", {3, 2}, "08"},  {"K7125", "ZVEI", {1, 12}, "02"},
      {"K7125", "ZVEI", {1, 1}, ""},       {"K7125", "Norv ANN", {2, 99}, "01"}, {"K7125", "Norv ANN", {3, 0}, "08"},
  };
  for (const auto& [model, scheme, version, bytes] : cases) {
    Type(radioModel, model);
    const bool ownNumberLocked = db[ANNownIndNum].IsLocked();
    Type(diallingScheme, scheme);
    // Choosing a scheme by hand must leave the lock as the model set it.
    EXPECT_EQ(db[ANNownIndNum].IsLocked(), ownNumberLocked);
    EXPECT_EQ(Packed(130, version), bytes) << model << " " << scheme << " at " << version.ToText();
  }
  // This firmware does not send the item, so the 02 is passed over. The last case left Norv ANN in
  // the field, so MPT1343 is set by the read and is not a leftover.
  Read("K7125", {1, 1}, {{130, "02"}});
  EXPECT_EQ(db[diallingScheme].GetText(), "MPT1343");
}

TEST_F(Map, ChannelRecordsGrowByModelAndVersion) {
  // An 800 MHz radio on the 12.5 kHz raster. The block's channels 2 and 3 lie within 8 kHz of 422 x 2.0161 MHz, and
  // its receive channel and the transmit counts need a 17th bit.
  db[radioType].SetValue(40);
  db[trunkChanBlk_chanStart].SetValue(1);
  db[trunkChanBlk_chanStop].SetValue(10);
  db[trunkChanBlk_rxFreq].SetValue(850'775'000);
  db[trunkChanBlk_txFreq].SetValue(851'012'500);
  db[trunkChanBlk_txPower].SetValueByStr("High");
  AddRows(convChan, 1);
  db[convChan_rxFreq].SetValue(850'775'000);
  db[convChan_txFreq].SetValue(851'012'500);
  db[convChan_txPower].SetValueByStr("High");
  db[convChan_siglng].SetValueByStr("Off");

  // Transmit: 851.0125 MHz is 68081 steps of 12.5 kHz, or 109F1 hex, of which the record holds 09
  // F1. Receive: 850.775 MHz is 68062 steps, less this band's offset of 4952, which gives 63110,
  // or F6 86.
  const std::string block = "00 01 F6 86 09 F1 01 01 19";
  const std::string channel = "F6 86 09 F1 18";
  // The map has one bit per channel with channel 1 at bit 0, so channels 2 and 3 give 06. Its 128
  // bytes cover 1024 channels.
  const std::string nearHarmonics = "06" + Repeat("00", 127);
  // The 17th transmit bit travels in an extra byte, C4 for the block and C0 for the channel, which
  // a K7120 gets from 1.10 and a K7123 from 3.2. From 5.0 the block also carries its plain receive
  // channel: 68062 is 109DE hex, sent as 09 DE and then 01 for the 17th bit. Item 110 has room for
  // four channels, so three unused records follow the one in use.
  const struct {
    std::string_view model;
    Version version;
    std::string block;
    std::string conventional;
  } cases[] = {
      {"K7120", {1, 9}, block, channel + Repeat("00 00 00 00 C9", 3)},
      {"K7120", {1, 10}, block + " C4", channel + " C0" + Repeat("00 00 00 00 C9 00", 3)},
      {"K7123", {3, 1}, block, channel + Repeat("00 00 00 00 C9", 3)},
      {"K7123", {3, 2}, block + " C4", channel + " C0" + Repeat("00 00 00 00 C9 00", 3)},
      {"K7125", {3, 20}, block + " C4", channel + " C0" + Repeat("00 00 00 00 C9 00", 3)},
      {"K7125", {4, 99}, block + " C4", channel + " C0" + Repeat("00 00 00 00 C9 00", 3)},
      {"K7120", {5, 0}, block + " C4 09 DE 01", channel + " C0" + Repeat("00 00 00 00 C9 00", 3)},
  };
  for (const auto& [model, version, blockBytes, conventional] : cases) {
    Type(radioModel, model);
    EXPECT_EQ(Packed(101, version), blockBytes) << model << " at " << version.ToText();
    EXPECT_EQ(Packed(110, version), conventional) << model << " at " << version.ToText();
    EXPECT_EQ(Packed(121, version), nearHarmonics) << model << " at " << version.ToText();
  }
}

TEST_F(Map, BandsHaveTheirOwnSplits) {
  Type(radioModel, "K7120");
  // Each half of the item is one byte of high bits followed by three two-byte counts. The high
  // byte has two bits per count, lowest count first. For type 40 the second half starts with 29,
  // in pairs 10 10 01, so its counts are 1FEA0, 209E0 and 21480 hex; the last two need the 18th
  // bit.
  const Items splits = {
      {33, "00 B5 40 BE A0 C8 00 00 91 00 98 80 A0 00"}, {36, "00 91 50 9A B0 A4 D8 00 74 40 7B C0 83 E0"},
      {37, "15 45 00 53 10 60 58 15 04 00 0F 40 19 E0"}, {39, "15 07 48 0C C0 13 00 00 D2 A0 D7 00 DC 00"},
      {40, "14 FF 50 04 F0 0A 40 29 FE A0 09 E0 14 80"},
  };
  for (const auto& [code, bytes] : splits) {
    db[radioType].SetValue(code);
    EXPECT_EQ(Packed(122, {1, 10}), bytes) << code;
  }
  db[radioType].SetValue(37);
  // Older firmware has a single high bit per count. Three counts that all need their 17th bit
  // therefore give 07 here and 15 in the wider layout, while the count bytes stay the same.
  EXPECT_EQ(Packed(122, {1, 9}), "07 45 00 53 10 60 58 07 04 00 0F 40 19 E0");
  Type(radioModel, "K7123");
  EXPECT_EQ(Packed(122, {3, 1}), "07 45 00 53 10 60 58 07 04 00 0F 40 19 E0");
  EXPECT_EQ(Packed(122, {3, 2}), "15 45 00 53 10 60 58 15 04 00 0F 40 19 E0");
}

TEST_F(Map, EachBandHasItsConstantAndSplits) {
  Type(radioModel, "K7125");
  // Types 40 and 42 cover the same band and differ in the middle split: 104F0 hex is 66800 steps
  // of 12.5 kHz, or 835 MHz, and 104A0 is 66720 steps, or 834 MHz.
  const struct {
    int code;
    std::string constant;
    std::string splits;
  } cases[] = {
      {32, "80", "15 8C 18 92 58 97 D0 15 3C E0 41 E0 46 40"}, {33, "40", "00 B5 40 BE A0 C8 00 00 91 00 98 80 A0 00"},
      {34, "28", "00 37 78 3B 60 40 10 00 2C 60 2F 80 33 40"}, {35, "40", "00 71 48 78 50 80 20 00 5A A0 60 40 66 80"},
      {36, "40", "00 91 50 9A B0 A4 D8 00 74 40 7B C0 83 E0"}, {37, "80", "15 45 00 53 10 60 58 15 04 00 0F 40 19 E0"},
      {38, "80", "15 6C D8 7A 20 88 30 15 23 E0 2E 80 39 C0"}, {39, "80", "15 07 48 0C C0 13 00 00 D2 A0 D7 00 DC 00"},
      {40, "80", "14 FF 50 04 F0 0A 40 29 FE A0 09 E0 14 80"}, {41, "80", "15 22 A0 2C 00 36 28 00 E8 80 F0 00 F8 20"},
      {42, "80", "14 FF 50 04 A0 0A 40 29 FE A0 09 40 14 80"},
  };
  for (const auto& [code, constant, splits] : cases) {
    db[radioType].SetValue(code);
    EXPECT_EQ(Packed(113), constant) << code;
    EXPECT_EQ(Packed(122), splits) << code;
  }
}

TEST_F(Map, EachBandCountsItsReceiveChannelsFromItsOwnOffset) {
  Type(radioModel, "K7125");
  AddRows(convChan, 1);
  // The offset may be added or taken away. Type 35 at 145.005 MHz has 29001 steps of 5 kHz and
  // adds 5540, giving 34541, or 86 ED. Type 33 at 232.005 MHz has 46401 steps and subtracts 5540,
  // giving 40861, or 9F 9D.
  const struct {
    int code;
    std::int32_t rx;
    std::string count;
  } cases[] = {
      {32, 507'005'000, "65 BD"}, {33, 232'005'000, "9F 9D"}, {34, 71'005'000, "3F D5"},  {35, 145'005'000, "86 ED"},
      {36, 186'005'000, "7B AD"}, {37, 416'005'000, "1E A5"}, {38, 467'005'000, "46 7D"}, {39, 337'005'000, "E0 ED"},
      {41, 372'005'000, "FC 45"}, {42, 817'006'250, "EB F8"},
  };
  for (const auto& [code, rx, count] : cases) {
    db[radioType].SetValue(code);
    db[convChan_rxFreq].SetValue(rx);
    // The first two bytes hold the low 16 bits of the receive count. For type 37 the full count is
    // 73381, or 11EA5 hex, and 1E A5 is seen here.
    EXPECT_EQ(Packed(110).substr(0, 5), count) << code;
  }
}

TEST_F(Map, OnlyAnUnlistedBandIsFoundByItsSplit) {
  db[radioType].SetValue(37);
  // The image still carries the splits packed for type 37, and these decide when item 128 holds a
  // code that no band has. A listed code such as 2A wins over the splits.
  for (const char* unlisted : {"00", "2B"}) {
    Read("K7125", {5, 1}, {{128, unlisted}});
    EXPECT_EQ(db[radioType].GetValue(), 37);
  }
  Read("K7125", {5, 1}, {{128, "2A"}});
  EXPECT_EQ(db[radioType].GetValue(), 42);

  // The first split of type 37 is 83200 steps of 5 kHz. Where counts have 18 bits, bit 1 of byte 0 is the 18th,
  // and no band begins at 214272 steps.
  const struct {
    std::string model;
    Version version;
    int found;
  } cases[] = {{"K7120", {1, 9}, 37}, {"K7120", {1, 10}, 41}, {"K7123", {3, 1}, 37}, {"K7123", {3, 2}, 41}};
  // Leaves type 37 behind, so that finding it again must come from the split. The results
  // alternate between 37 and 41, so no case can pass on the type left by the one before.
  db.SetAllDefaults();
  for (const auto& [model, version, found] : cases) {
    // 03 45 00 reads as 14500 hex, or 83200, where bit 1 belongs to the second count, and as 34500
    // hex, or 214272, where it is the first count's 18th bit. A split that matches no band gives
    // type 41.
    Read(model, version, {{128, "00"}, {122, "03 45 00"}});
    EXPECT_EQ(db[radioType].GetValue(), found) << model << " at " << version.ToText();
  }
}

TEST_F(Map, EachBandIsSentByItsCode) {
  EXPECT_EQ(Packed(128), "23");
  // The byte is the number of the radio type: 23 hex is type 35, the one a new database starts
  // with. The two 800 MHz bands differ in their code, 28 and 2A.
  const std::pair<const char*, const char*> bands[] = {
      {"K712X-0XX (500-530 MHz)", "20"}, {"K712X-1XX (220-270 MHz)", "21"}, {"K712X-2XX ( 66- 88 MHz)", "22"},
      {"K712X-3XX (136-174 MHz)", "23"}, {"K712X-4XX (175-235 MHz)", "24"}, {"K712X-5XX (400-470 MHz)", "25"},
      {"K712X-6XX (450-520 MHz)", "26"}, {"K712X-7XX (330-366 MHz)", "27"}, {"K712X-8XX (800-870 MHz)", "28"},
      {"K712X-826 (800-870 MHz)", "2A"}, {"K712X-9XX (360-410 MHz)", "29"},
  };
  for (const auto& [band, code] : bands) {
    Type(radioType, band);
    EXPECT_EQ(Packed(128), code) << band;
  }
}

TEST_F(Map, EachConfigurationByteNamesItsModel) {
  // The values 09 and 10 lie just outside the known range of 0A to 0F. As 10 follows 0F, it also
  // shows that an unknown byte clears the earlier configuration instead of leaving it.
  const std::pair<const char*, const char*> configurations[] = {
      {"09", "Not Set"}, {"0A", "K7120"},  {"0B", "K7120D"},  {"0C", "K7123"},   {"0D", "K7123D"},
      {"0E", "K7125"},   {"0F", "K7125D"}, {"10", "Not Set"}, {"00", "Not Set"},
  };
  for (const auto& [byte, configurationText] : configurations) {
    Read("K7123", {5, 1}, {{139, byte}});
    EXPECT_EQ(db[configuration].GetText(), configurationText) << byte;
  }
}

TEST_F(Map, PrimeAddressesAreCountedFromTheFleetThatFollowsThem) {
  // Prefix 5 and base ident 200, so that number 25 is ident 205.
  Read("K7125", {5, 1}, {{1, "05"}, {4, "00 C8"}, {8, "01 0D"}, {2, "00 C8"}, {13, "00 CD"}, {15, "05 00 CE"}});
  // The idents 205 and 206 lie 5 and 6 above the base, whose own number is 20. Items 13 and 15
  // come before items 1 and 4 in the packing order, so their numbers cannot be settled until the
  // fleet is known.
  EXPECT_EQ(db[primeDespNum].GetValue(), 25);
  EXPECT_EQ(db[primeEmergAdrNumber].GetValue(), 26);
  EXPECT_EQ(Packed(13), "00 CD");
  EXPECT_EQ(Packed(15), "05 00 CE");
}

TEST_F(Map, TheHighestGroupNumberFillsNoOtherField) {
  Type(radioModel, "K7125");
  Unpack({{5, "1A 90"}, {7, "01"}, {9, "1A 95"}, {3, ""}, {108, ""}});
  // 1A95 lies five above 1A90, which counts as number 90. The two fields below must stay at zero,
  // as items 3 and 108 bring nothing for them.
  EXPECT_EQ(db[highGpNumInFt].GetValue(), 95);
  EXPECT_EQ(db[ownGpAdr_number].GetValue(0), 0);
  EXPECT_EQ(db[numRngForGpCallsHighVal].GetValue(), 0);
}

TEST_F(Map, SerialNumbersAreReadByModelAndVersion) {
  // The bytes 41 42 43 are ABC in ASCII, ended by the zero. The number 256 comes from the first
  // three bytes of item 137, 00 01 00, and the 77 has no part in it.
  const Items items = {{132, "41 42 43 00"}, {137, "00 01 00 77"}, {139, "0C"}};
  // Item 132 is read on a K7120 from 1.11 and on a K7123 from 2.0, items 137 and 139 on a K7120
  // from 4.0. The K7123 case at 1.99 follows one that read ABC, so its 0 proves that an unread
  // serial number is cleared.
  const struct {
    std::string model;
    Version version;
    std::string read;
  } cases[] = {
      {"K7120", {1, 10}, "0, Not Set, Not Set"},   {"K7120", {1, 11}, "ABC, Not Set, Not Set"},
      {"K7120", {3, 99}, "ABC, Not Set, Not Set"}, {"K7120", {4, 0}, "ABC, 256, K7123"},
      {"K7123", {1, 99}, "0, 256, K7123"},         {"K7123", {2, 0}, "ABC, 256, K7123"},
  };
  for (const auto& [model, version, read] : cases) {
    Read(model, version, items);
    EXPECT_EQ(db[chassisSrlNum].GetText() + ", " + db[cbsn].GetText() + ", " + db[configuration].GetText(), read);
  }
  Read("K7123", {5, 1}, {{139, "10"}});
  EXPECT_EQ(db[configuration].GetText(), "Not Set");
}

TEST_F(Map, SixKindsOfCallAreAllCalls) {
  Read("K7125", {5, 1}, {{118, "0F 0A 01 3F"}});
  EXPECT_TRUE(db[alertOnAllCalls].IsOn());
  // 5F has bit 6 set but lacks bit 5. The field needs bits 0 to 5 together, which 3F has.
  Read("K7125", {5, 1}, {{118, "0F 0A 01 5F"}});
  EXPECT_FALSE(db[alertOnAllCalls].IsOn());
}

TEST_F(Map, EveryOneOfTheSixKindsIsNeededForAllCalls) {
  // Each value is 3F with one of the six bits cleared, from bit 0 in 3E to bit 5 in 1F.
  for (const char* byte3 : {"3E", "3D", "3B", "37", "2F", "1F"}) {
    Read("K7125", {5, 1}, {{118, "0F 0A 01 "s + byte3}});
    EXPECT_FALSE(db[alertOnAllCalls].IsOn()) << byte3;
  }
}

TEST_F(Map, TheButtonsAndTonesHaveTheirBits) {
  Type(radioModel, "K7125");
  Type(statusSDMIncomingCallTone, "Disabled");
  // Bit 0 is set to switch the tone off: the item is 02 by default and 03 here.
  EXPECT_EQ(Packed(150), "03");
  const std::pair<const char*, const char*> functions[] = {
      {"Auxiliary Output", "00"}, {"External Alert", "01"}, {"Preset Call", "02"},
      {"Disabled", "03"},         {"Toggles Net", "04"},    {"User Entry Status", "05"},
  };
  for (const auto& [function, byte] : functions) {
    Type(fcnButtonFcn, function);
    EXPECT_EQ(Packed(117), byte) << function;
  }
}

TEST_F(Map, TheEconomiserHasTwoSwitchesFrom501) {
  // At 5.0 bit 2 of item 161 is not looked at, and bit 1 of item 120 is clear in D1, so the switch
  // stays off. At 5.1 that bit of item 161 turns it on.
  Read("K7125", {5, 0}, {{120, "D1"}, {161, "04"}});
  EXPECT_FALSE(db[econTimeoutWithIgnOffEnabled].IsOn());
  Read("K7125", {5, 1}, {{120, "D1"}, {161, "04"}});
  EXPECT_TRUE(db[econTimeoutWithIgnOffEnabled].IsOn());
  EXPECT_EQ(Packed(120, {5, 1}), "D1");
  // Packed for 5.0, the switch that is on goes into bit 1 of item 120, which turns D1 into D3.
  EXPECT_EQ(Packed(120, {5, 0}), "D3");
}

TEST_F(Map, AK7120KeepsItsSyncWordInEveryVersionThatIsSentOne) {
  // At 2.99 the item is passed over although the image holds it, and the field has the fixed word
  // C4D7.
  Read("K7120", {2, 99}, {{142, "12 34"}});
  EXPECT_EQ(db[sYNC].GetValue(), "C4D7");
  Read("K7120", {3, 0}, {{142, "12 34"}});
  EXPECT_EQ(Packed(142, {3, 0}), "12 34");
}

TEST_F(Map, OldRadiosAreGivenWhatTheyLackUpToTheVersionThatHasIt) {
  const struct {
    Version lacking;
    Version having;
    int item;
    std::string read;
    std::string given;
  } cases[] = {
      {{2, 99}, {3, 0}, 143, "1E", "05"},
      {{3, 99}, {4, 0}, 63, "05", "0A"},
      {{3, 99}, {4, 0}, 68, "07", "05"},
      {{3, 99}, {4, 0}, 135, "01 00 01 00", "04 00 04 01"},
      {{3, 99}, {4, 0}, 157, "12 34", "EB 23"},
      // A bar of 150 MHz on the lower side: 24000 steps of 6.25 kHz and 30000 of 5 kHz.
      {{3, 7}, {3, 8}, 162, "5D C0 75 30 60", "00 00 00 00 20"},
      {{4, 0}, {3, 99}, 162, "5D C0 75 30 60", "00 00 00 00 20"},
      {{4, 99}, {5, 0}, 162, "5D C0 75 30 60", "00 00 00 00 20"},
  };
  // Reading with the lacking version must replace the item with its default, and the having
  // version must keep it. Reading and sending have different limits for item 162: a bar is taken
  // at 3.99, although the item is no longer sent from 3.20.
  for (const auto& [lacking, having, item, read, given] : cases) {
    Read("K7125", lacking, {{item, read}});
    EXPECT_EQ(Packed(item), given) << item << " at " << lacking.ToText();
    Read("K7125", having, {{item, read}});
    EXPECT_EQ(Packed(item), read) << item << " at " << having.ToText();
  }
}

TEST_F(Map, OldRadiosAreGivenOneNetworkAndASinglePort) {
  Read("K7125", {2, 5}, {{145, "02"}});
  EXPECT_EQ(Packed(145), "01");
  Read("K7125", {3, 5}, {{136, "22"}, {146, "33"}});
  // These are the usual ASCII control characters XON and XOFF. They replace the 22 and 33 of the
  // image, since this version does not supply the two items.
  EXPECT_EQ(db[xOn].GetValue() + " " + db[xOff].GetValue(), "11 13");
}

TEST_F(Map, OldRadiosAreGivenWhatTheyLack) {
  Read("K7123", {3, 5}, {{142, "12 34"}, {129, "02"}, {161, "01"}});
  const Items expected = {{142, "12 34"}, {68, "05"}, {69, "0A"}, {150, "02"}, {152, "05"},
                          {156, "01"},    {63, "0A"}, {58, "02"}, {161, "04"}};
  for (const auto& [item, bytes] : expected) EXPECT_EQ(Packed(item), bytes) << item;
  // The page follows item 129: 02 opens it here, and the 00 in the read below closes it.
  EXPECT_TRUE(db.IsPageEnabled("Unit - UIM Setup"));

  Read("K7120", {1, 1}, {{142, "12 34"}, {129, "00"}, {130, "02"}, {143, "1E"}, {145, "02"}});
  for (const auto& [item, bytes] : Items{{142, "C4 D7"}, {130, "01"}, {143, "05"}, {145, "01"}})
    EXPECT_EQ(Packed(item), bytes) << item;
  EXPECT_FALSE(db.IsPageEnabled("Unit - UIM Setup"));
}

}  // namespace
}  // namespace kpt::k712x
