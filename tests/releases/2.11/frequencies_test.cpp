/*
 * Checks how frequencies travel between the database and the radio's items: band splits in 122, a
 * constant in 113, trunked blocks in 101 and conventional channels in 110. Tests set fields and
 * compare the bytes from Packed, or call Unpack and compare the field texts. The radio type
 * governs steps, receive offset and limits, so tests that need another band set it first. A count
 * has its low 16 bits in two bytes and its higher bits among flags, whose layout changes at 3.02.
 */
#include "releases/2.11/r211_test.h"

namespace kpt::r211 {
namespace {

using testing::HasSubstr;

class Frequencies : public R211Test {
 protected:
  void SetBlock(std::int32_t rx, std::int32_t rxSpacing, std::int32_t tx, std::int32_t txSpacing) {
    SetNumbers({{trunkChanBlk_rxFreq, rx},
                {trunkChanBlk_rxSpacing, rxSpacing},
                {trunkChanBlk_txFreq, tx},
                {trunkChanBlk_txSpacing, txSpacing}});
  }
  std::string Block() {
    return Texts({trunkChanBlk_rxFreq, trunkChanBlk_rxSpacing, trunkChanBlk_txFreq, trunkChanBlk_txSpacing});
  }
};

TEST_F(Frequencies, TheBandDataComeFromTheReleasesOwnTable) {
  db[radioType].SetValue(40);
  // Two halves, each a flag byte and three splits. Type 40 counts the first half in 12.5 kHz steps
  // and the second in 6.25 kHz steps: 817 MHz is 65360, FF50 hex, and then 130720, 1FEA0 hex. The
  // flags hold two high bits per split, lowest pair first, so 1, 2 and 2 in the second half make
  // 29 hex.
  EXPECT_EQ(Packed(122), "14 FF 50 04 F0 0A 40 29 FE A0 09 E0 14 80");
  // Before 3.02 a count has bit 16 alone: 130720, 133600 and 136320 steps of 6.25 kHz keep 1, 0 and 0 of it.
  EXPECT_EQ(Packed(122, {3, 1}), "06 FF 50 04 F0 0A 40 01 FE A0 09 E0 14 80");
  db[radioType].SetValue(41);
  EXPECT_EQ(Packed(122), "15 1D A0 24 D0 28 40 2A 3B 40 49 A0 50 80");
  db[radioType].SetValue(37);
  EXPECT_EQ(Packed(122, {3, 1}), "07 45 00 53 10 60 58 07 04 00 0F 40 19 E0");
}

TEST_F(Frequencies, EachBandSendsItsOwnSplits) {
  // Types 34 to 39 count the first half in 5 kHz steps: for type 34, 71 MHz is 14200, 3778 hex.
  const std::pair<int, const char*> bands[] = {
      {34, "00 37 78 3B 60 40 10 00 2C 60 2F 80 33 40"}, {35, "00 71 48 78 50 80 20 00 5A A0 60 40 66 80"},
      {36, "00 91 50 9A B0 A4 D8 00 74 40 7B C0 83 E0"}, {37, "15 45 00 53 10 60 58 15 04 00 0F 40 19 E0"},
      {38, "15 6C D8 7A 20 88 30 15 23 E0 2E 80 39 C0"}, {39, "15 07 48 0C C0 13 00 00 D2 A0 D7 00 DC 00"},
      {40, "14 FF 50 04 F0 0A 40 29 FE A0 09 E0 14 80"}, {41, "15 1D A0 24 D0 28 40 2A 3B 40 49 A0 50 80"},
  };
  for (const auto& [code, splits] : bands) {
    db[radioType].SetValue(code);
    EXPECT_EQ(Packed(122), splits) << code;
  }
}

TEST_F(Frequencies, TheBandDataDecideOnlyARadioTypeThatIsNotListed) {
  struct Case {
    // Item 128 in hex: 25 is type 37, which is listed and so wins over the split of type 38. 20
    // and 2A are not listed, so the first split decides; 35 results when it fits no band.
    const char* type;
    const char* firstSplit;
    int expected;
    Version version = {3, 20};
  };
  // Before 3.02 the first byte has bit 16 of each split in bits 0 to 2.
  for (const auto& [type, firstSplit, expected, version] : {Case{"20", "15 6C D8", 38},
                                                            {"2A", "15 1D A0", 41},
                                                            {"25", "15 6C D8", 37},
                                                            {"20", "00 00 01", 35},
                                                            {"20", "00 37 78", 34},
                                                            {"20", "07 6C D8", 38, {3, 1}},
                                                            {"20", "07 1D A0", 41, {3, 1}},
                                                            {"20", "07 1D A0", 35, {3, 2}}}) {
    // 07 1D A0 fits type 41 at 3.01 but not at 3.02, where the lowest two bits of 07 read as 3
    // instead of 1.
    Unpack({{128, type}, {122, firstSplit + Repeat("00", 11)}}, version);
    EXPECT_EQ(db[radioType].GetValue(), expected) << firstSplit << " " << version.ToText();
  }
}

TEST_F(Frequencies, AFineBlockHasAStepForEachDirection) {
  EXPECT_EQ(Packed(101), "00 01 00 00 00 00 02 02 C9 00");
  SetBlock(150'006'250, 12'500, 150'005'000, 10'000);
  // Receive is sent 27.7 MHz higher: 177.70625 MHz is 28433 steps of 6.25 kHz, 6F11 hex. Transmit
  // is 30001 steps of 5 kHz, 7531 hex. Each spacing is two steps of its own direction. C9 becomes
  // 89 because receive has left the 5 kHz step.
  EXPECT_EQ(Packed(101), "00 01 6F 11 75 31 02 02 89 00");
  EXPECT_EQ(Packed(101, {3, 8}), Packed(101));
  Unpack({});
  EXPECT_EQ(Block(), "150.00625 12.50 150.00500 10.00");
}

TEST_F(Frequencies, ACoarseBlockIsCountedInFineStepsBefore302) {
  db[radioType].SetValue(40);
  SetBlock(851'025'000, 25'000, 806'025'000, 25'000);
  EXPECT_EQ(Packed(101, {3, 2}), "00 01 F6 9A FB E2 02 02 09 C0");
  // At 3.01 the counts are in 6.25 kHz steps and so double: 806.025 MHz goes from 64482 to 128964,
  // 1F7C4 hex, and the spacing from 2 to 4.
  EXPECT_EQ(Packed(101, {3, 1}), "00 01 ED 34 F7 C4 04 04 F9");
  for (const Version version : {Version{3, 2}, {3, 1}}) {
    Unpack({}, version);
    EXPECT_EQ(Block(), "851.02500 25.00 806.02500 25.00");
  }
  // This takes 136164 steps and needs bit 17. The older layout has 17 bits in all, which end at
  // 819.19375 MHz.
  db[trunkChanBlk_txFreq].SetValue(851'025'000);
  EXPECT_THROW(Packed(101, {3, 1}), PackRefused);
}

TEST_F(Frequencies, ABlockEndsWhereTheNextBegins) {
  // The second block starts at 65 hex, 101, so the first stops at 100. The last one stops at the
  // 300 of item 24, 12C hex.
  Unpack({{24, "01 2C"}, {101, "00 01 6F 11 75 31 02 02 88  00 65 70 00 76 00 02 02 81"}}, {3, 1});
  EXPECT_EQ(db[trunkChanBlk].GetRowCount(), 2);
  EXPECT_EQ(Texts({trunkChanBlk_chanStart, trunkChanBlk_chanStop, trunkChanBlk_txPower}, 0), "1 100 High");
  EXPECT_EQ(Texts({trunkChanBlk_chanStart, trunkChanBlk_chanStop, trunkChanBlk_txPower}, 1), "101 300 Low");

  Unpack({{101, ""}});
  EXPECT_EQ(Block(), "0.00000 0.00 0.00000 0.00");
}

TEST_F(Frequencies, AConventionalChannelLiesAtItsAccessNumber) {
  db[radioType].SetValue(37);
  AddRows(convChan, 3);
  SetNumbers({{convChan_accessNum, 103}, {convChan_rxFreq, 450'006'250}, {convChan_txFreq, 455'005'000}}, 0);
  SetNumbers({{convChan_accessNum, 101}}, 1);
  SetNumbers({{convChan_accessNum, 111}}, 2);
  // Ten records stand for access numbers 101 to 110. Bit 0 of the fifth byte marks an unused one,
  // so 101, present without frequencies, has C8 rather than C9, and 111 has no place.
  const std::string unused = "00 00 00 00 C9 00";
  EXPECT_EQ(Packed(110), "00 00 00 00 C8 00 " + unused + " FA 91 63 79 98 00" + Repeat(unused, 7));

  // Before 3.02 the records have five bytes.
  const std::string shortUnused = "00 00 00 00 C9";
  EXPECT_EQ(Packed(110, {3, 1}), "00 00 00 00 C8 " + shortUnused + " FA 91 63 79 98" + Repeat(shortUnused, 7));

  // The position of a record gives its access number, here 102. The lone 01 at the end is too
  // short for a record and adds no row.
  Unpack({{110, unused + " FA 91 63 79 98 00 01"}});
  EXPECT_EQ(db[convChan].GetRowCount(), 1);
  EXPECT_EQ(Texts({convChan_accessNum, convChan_rxFreq, convChan_txFreq}), "102 450.00625 455.00500");
  Unpack({{110, shortUnused + " FA 91 63 79 98" + Repeat(shortUnused, 8)}}, {3, 1});
  EXPECT_EQ(Texts({convChan_accessNum, convChan_rxFreq, convChan_txFreq}), "102 450.00625 455.00500");
}

TEST_F(Frequencies, ACoarseConventionalChannelKeepsItsStepInEitherRecord) {
  db[radioType].SetValue(40);
  AddRows(convChan, 1);
  SetNumbers({{convChan_accessNum, 101}, {convChan_rxFreq, 851'012'500}, {convChan_txFreq, 806'012'500}});
  // 63129 and 64481 steps of 12.5 kHz, the first from the 61.9 MHz below the receive frequency.
  EXPECT_EQ(Packed(110).substr(0, 17), "F6 99 FB E1 08 C0");
  // A short record has no flag for 12.5 kHz: the radio type tells the step, both ways.
  EXPECT_EQ(Packed(110, {3, 1}).substr(0, 14), "F6 99 FB E1 08");
  for (const Version version : {Version{3, 20}, {3, 1}}) {
    Unpack({}, version);
    EXPECT_EQ(Texts({convChan_rxFreq, convChan_txFreq}), "851.01250 806.01250") << version.ToText();
  }
}

TEST_F(Frequencies, EachBandHasItsConstantOffsetAndEdges) {
  AddRows(convChan, 1);
  db[convChan_accessNum].SetValue(101);
  // Each rx lies one step above the band's first split, and its count includes the receive offset.
  // Type 34 adds 10.7 MHz: 81.705 MHz is 16341 steps of 5 kHz, 3FD5 hex. Type 40 takes off 61.9
  // MHz: 755.1125 MHz is 60409 steps of 12.5 kHz, EBF9 hex. The texts below and above are one step
  // outside the limits.
  const struct {
    int code;
    std::string constant;
    std::int32_t rx;
    std::string count;
    std::string lowest, highest, below, above;
  } cases[] = {
      {34, "28", 71'005'000, "3F D5", "66.00000", "88.00000", "65.99500", "88.00500"},
      {35, "40", 145'005'000, "86 ED", "136.00000", "174.00000", "135.99500", "174.00500"},
      {36, "40", 186'005'000, "7B AD", "175.00000", "235.00000", "174.99500", "235.00500"},
      {37, "80", 416'005'000, "1E A5", "400.00000", "470.00000", "399.99500", "470.00500"},
      {38, "80", 467'005'000, "46 7D", "450.00000", "520.00000", "449.99500", "520.00500"},
      {39, "80", 337'005'000, "E0 ED", "330.00000", "360.00000", "329.99500", "360.00500"},
      {40, "80", 817'012'500, "EB F9", "800.00000", "870.00000", "799.98750", "870.01250"},
      {41, "80", 914'012'500, "0A 49", "870.00000", "960.00000", "869.98750", "960.01250"},
  };
  for (const auto& [code, constant, rx, count, lowest, highest, below, above] : cases) {
    db[radioType].SetValue(code);
    EXPECT_EQ(Packed(113), constant) << code;
    db[convChan_rxFreq].SetValue(rx);
    EXPECT_EQ(Packed(110).substr(0, 5), count) << code;
    EXPECT_EQ(Type(convChan_rxFreq, lowest) + Type(convChan_rxFreq, highest), "") << code;
    EXPECT_THAT(Type(convChan_rxFreq, below), HasSubstr(below + " is less than " + lowest)) << code;
    EXPECT_THAT(Type(convChan_rxFreq, above), HasSubstr(above + " is greater than " + highest)) << code;
  }
}

TEST_F(Frequencies, MustLieOnTheRasterOfTheRadioType) {
  EXPECT_EQ(Type(trunkChanBlk_txFreq, "150.003"), "ERROR! TX FREQUENCY must be a multiple of 5 or 6.25 KHz.");
  Type(radioType, "K7150-9XX(870-960MHz)");
  // This is a multiple of 6.25 kHz, which is too fine for the new radio type.
  EXPECT_EQ(Type(trunkChanBlk_rxFreq, "935.00625"), "ERROR! RX Frequency must be a multiple of 12.5 KHz.");
  EXPECT_EQ(Type(trunkChanBlk_rxFreq, "935.0125"), "");
}

}  // namespace
}  // namespace kpt::r211
