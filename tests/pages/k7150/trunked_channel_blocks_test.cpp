/*
 * Checks how trunked channel blocks and the items derived from them are packed, read and
 * validated. A block gives a start channel, a frequency and a spacing for each direction; the
 * radio type sets the offset and the step in which these are counted, and the version sets the
 * record length. Further tests cover the links between neighbouring rows, the channels close to a
 * clock harmonic, and the bar frequency with its access rules. Tests that set values directly can
 * use rows that typing would refuse.
 */
#include "pages/k7150/k7150_test.h"
#include "pages/k7150/rules/rule_traits.h"

namespace kpt::k7150 {
namespace {

// One row of the table in hertz. The defaulted comparison lets a test check a whole row at once.
struct Block {
  std::int32_t rx, rxSpacing, tx, txSpacing;

  friend bool operator==(const Block&, const Block&) = default;
};

// Stores the values without the checks made on typed input, so zero frequencies and spacings of 1
// Hz are possible.
void SetBlock(FI_LIST& db, const Block& block, int row = 0) {
  db[trunkChanBlk_rxFreq].SetValue(block.rx, row);
  db[trunkChanBlk_rxSpacing].SetValue(block.rxSpacing, row);
  db[trunkChanBlk_txFreq].SetValue(block.tx, row);
  db[trunkChanBlk_txSpacing].SetValue(block.txSpacing, row);
}

Block GetBlock(FI_LIST& db, int row = 0) {
  return {db[trunkChanBlk_rxFreq].GetValue(row), db[trunkChanBlk_rxSpacing].GetValue(row),
          db[trunkChanBlk_txFreq].GetValue(row), db[trunkChanBlk_txSpacing].GetValue(row)};
}

using ChannelBlocks = K7150Test;

TEST_F(ChannelBlocks, EachRasterIsWrittenAndReadInEveryRecordLength) {
  const struct {
    int type;
    Block block;
    // The full 13 bytes; shorter records are its beginning. In the first case 150 MHz plus the
    // 27.7 MHz offset is 28432 steps of 6.25 kHz, or 6F 10, and 155.005 MHz is 31001 steps of 5
    // kHz, or 79 19. The spacings follow as 2 and 5 steps. Near the end 5D C0 is 150 MHz without
    // the offset. A zero receive frequency leaves just the offset, and a negative one wraps: -7856
    // steps become E1 50.
    std::string record;
  } cases[] = {
      {35, {150'000'000, 12'500, 155'005'000, 25'000}, "00 01 6F 10 79 19 02 05 89 00 5D C0 02"},
      {35, {150'000'000, 500'000, 155'005'000, 25'000}, "00 01 6F 10 79 19 50 05 89 00 5D C0 50"},
      {37, {450'005'000, 10'000, 460'000'000, 12'500}, "00 01 39 35 1F 80 02 02 79 04 5F 91 82"},
      {42, {855'006'250, 25'000, 810'006'250, 12'500}, "00 01 F7 D8 FD 20 02 01 09 C4 0B 30 02"},
      {43, {935'000'000, 12'500, 896'000'000, 12'500}, "00 01 10 D8 18 00 01 01 39 C4 24 30 01"},
      // Frequencies at the ends of the bands.
      {32, {529'995'000, 5'000, 500'000'000, 6'250}, "00 01 77 B3 38 80 01 01 79 04 9E 0F 81"},
      {43, {941'000'000, 12'500, 896'000'000, 25'000}, "00 01 12 B8 18 00 01 02 39 C4 26 10 01"},
      {34, {87'993'750, 6'250, 66'005'000, 5'000}, "00 01 3D AF 33 91 01 01 89 00 36 FF 01"},
      {37, {0, 12'500, 0, 12'500}, "00 01 E1 50 00 00 02 02 E9 02 00 00 02"},
      {42, {0, 12'500, 0, 12'500}, "00 01 EC A8 00 00 01 01 29 C2 00 00 01"},
  };
  // The length does not simply grow with the version: 4.3 is back at 10 bytes although 3.8 already
  // had 13.
  const std::pair<Version, int> lengths[] = {{{3, 1}, 9},   {{3, 2}, 10}, {{3, 7}, 10}, {{3, 8}, 13},
                                             {{3, 20}, 13}, {{4, 3}, 10}, {{4, 4}, 13}, {{5, 0}, 13}};
  for (const auto& [type, block, record] : cases) {
    for (const auto& [version, length] : lengths) {
      SCOPED_TRACE(record + " at " + version.ToText());
      db[radioType].SetValue(type);
      SetBlock(db, block);
      // A byte takes two digits and a space, and the last has no space after it, so 9 bytes are 26
      // characters.
      EXPECT_EQ(Packed(101, version), record.substr(0, 3 * length - 1));
      Unpack({}, version);
      EXPECT_EQ(GetBlock(db), block);
    }
  }
}

TEST_F(ChannelBlocks, CountTooLargeForItsRecordIsNotWritten) {
  db[radioType].SetValue(37);
  // 800.005 MHz less 49.1 MHz is 150181 steps of 5 kHz, or 0x24AA5. That needs bit 17, which fits
  // the ten-byte record but not the nine-byte one.
  SetBlock(db, {800'005'000, 5'000, 460'000'000, 12'500});
  EXPECT_EQ(Packed(101, {3, 2}), "00 01 4A A5 1F 80 01 02 59 0A");
  EXPECT_THROW(Packed(101, {3, 1}), PackRefused);
}

TEST_F(ChannelBlocks, RecordsOfEveryLengthKeepToTheirOwnBytes) {
  db[radioType].SetValue(37);
  AddRows(trunkChanBlk, 2);
  for (const int row : {0, 1}) SetBlock(db, {450'005'000, 10'000, 460'000'000, 12'500}, row);
  db[trunkChanBlk_chanStart].SetValue(11, 1);
  // The lowest bit of the ninth byte marks the last record: 78 for the first block and 79 for the
  // second. It stays in that byte at all three lengths.
  const std::pair<Version, std::string> cases[] = {
      {{3, 1}, "00 01 39 35 1F 80 02 02 78 00 0B 39 35 1F 80 02 02 79"},
      {{3, 2}, "00 01 39 35 1F 80 02 02 78 04 00 0B 39 35 1F 80 02 02 79 04"},
      {{3, 8}, "00 01 39 35 1F 80 02 02 78 04 5F 91 82 00 0B 39 35 1F 80 02 02 79 04 5F 91 82"},
  };
  for (const auto& [version, blocks] : cases) EXPECT_EQ(Packed(101, version), blocks) << version.ToText();
}

TEST_F(ChannelBlocks, StopsFollowFromTheNextStartAndTheLastChannel) {
  const std::string blocks = "00 05 6F 10 79 19 02 05 80 01 2C 6F 10 79 19 02 05 88 02 00 6F 10 79 19 02 05 89";
  // Records hold no stop channel. Starts at 300 and 512 make the stops before them 299 and 511,
  // while item 24 gives the last channel, 600. The 03 00 after the marked last record must not
  // become a fourth block.
  Unpack({{24, "02 58"}, {101, blocks + " 03 00"}}, {3, 1});
  ASSERT_EQ(db[trunkChanBlk].GetRowCount(), 3);
  EXPECT_EQ(db[trunkChanBlk_chanStop].GetValue(0), 299);
  EXPECT_EQ(db[trunkChanBlk_chanStop].GetValue(1), 511);
  EXPECT_EQ(Packed(23), "00 05");
  EXPECT_EQ(Packed(24), "02 58");
  EXPECT_EQ(Packed(101, {3, 1}), blocks);
  EXPECT_EQ(TakeMessages(), "");
}

TEST_F(ChannelBlocks, Version320MayHaveRecordsOfTenBytes) {
  for (const std::string rest : {"", " 5D C0 02"}) {
    // The size alone cannot tell the lengths apart: 13 records of 10 bytes are as long as 10
    // records of 13, and 26 as long as 20.
    for (const int rows : {1, 2, 10, 13, 20, 26, 30}) {
      const std::string blocks =
          Repeat("00 01 6F 10 79 19 02 05 88 00" + rest, rows - 1) + " 00 01 6F 10 79 19 02 05 89 00" + rest;
      Unpack({{101, blocks}}, {3, 20});
      ASSERT_EQ(db[trunkChanBlk].GetRowCount(), rows);
      EXPECT_EQ(GetBlock(db, rows - 1), (Block{150'000'000, 12'500, 155'005'000, 25'000}));
    }
  }
}

TEST(EarlyChannelRecords, LackTheReceiveFrequencyAndUseTheFineStepWhenShort) {
  DatabaseDefinition definition = MakeProduct().database;
  auto& traits = std::any_cast<RuleTraits&>(definition.schema.traits);
  // The traits must be changed before the bench is built from the definition, which is why this
  // test does without the fixture.
  traits.earlyChannelRecords = true;
  traits.fullBlockRecords.reset();
  DatabaseBench bench(definition);
  bench.db[radioType].SetValue(40);
  // With no receive frequency set the count is plain zero, not the wrapped offset of the later
  // records.
  EXPECT_EQ(bench.Packed(101, {3, 20}), "00 01 00 00 00 00 01 01 09 C0");

  const Block block{851'025'000, 25'000, 806'025'000, 12'500};
  SetBlock(bench.db, block);
  EXPECT_EQ(bench.Packed(101, {3, 20}), "00 01 F6 9A FB E2 02 01 09 C0");
  // The nine-byte record counts in 6.25 kHz instead of 12.5: 789.125 MHz is 126260 steps, or
  // 0x1ED34, where the longer record has 63130, or F6 9A. The spacings double from 2 and 1 to 4
  // and 2.
  EXPECT_EQ(bench.Packed(101, {3, 1}), "00 01 ED 34 F7 C4 04 02 F9");
  bench.Unpack({}, {3, 1});
  EXPECT_EQ(GetBlock(bench.db), block);

  bench.AddRows(convChan, 2);
  bench.db[convChan_rxFreq].SetValue(851'012'500);
  // 35 characters are 12 bytes, the six-byte records of the two rows.
  EXPECT_EQ(bench.Packed(110, {3, 20}).substr(0, 35), "F6 99 00 00 08 C0 00 00 00 00 08 C0");
}

TEST_F(ChannelBlocks, NextStartFollowsTheStopThatStands) {
  Type(trunkChanBlk_chanStop, "9");
  AddRows(trunkChanBlk, 30);
  EXPECT_EQ(db[trunkChanBlk_chanStart].GetValue(1), 10);
  // Row 1 has taken the channels up to 1023, so row 2 starts just past them.
  EXPECT_EQ(db[trunkChanBlk_chanStart].GetValue(2), 1024);
  EXPECT_EQ(Type(trunkChanBlk_chanStart, "11", 1), "ERROR! Out of bounds - 11 is greater than 10");

  SetBlock(db, {150'000'000, 12'500, 0, 12'500}, 0);
  // Ten steps of 12.5 kHz above row 0. Channel 10 of row 0 lies at 150.1125 MHz and is still free,
  // while channel 11 would fall on this very frequency.
  SetBlock(db, {150'125'000, 12'500, 0, 12'500}, 1);
  EXPECT_EQ(Type(trunkChanBlk_chanStop, "10"), "");
  EXPECT_EQ(db[trunkChanBlk_chanStart].GetValue(1), 11);
  EXPECT_EQ(Type(trunkChanBlk_chanStop, "11"),
            "ERROR! No frequency range defined by a receive block may overlap the frequency range of any other "
            "receive block.");
  // The refused stop must not have moved the next start.
  EXPECT_EQ(db[trunkChanBlk_chanStart].GetValue(1), 11);
}

TEST_F(ChannelBlocks, BlockMayNotEncloseAnother) {
  Type(trunkChanBlk_chanStop, "9");
  AddRows(trunkChanBlk, 2);
  EXPECT_EQ(Type(trunkChanBlk_txFreq, "151.00000", 0), "");
  // Row 1 runs from channel 10 upwards, so starting at 150 MHz it would swallow row 0, which spans
  // 151.0 to 151.1 MHz. Neither end of row 1 lies inside row 0, so comparing its ends alone would
  // miss this.
  EXPECT_EQ(Type(trunkChanBlk_txFreq, "150.00000", 1),
            "ERROR! No frequency range defined by a transmit block may overlap the frequency range of any other "
            "transmit block.");
  EXPECT_EQ(Type(trunkChanBlk_txFreq, "151.11250", 1), "");
  EXPECT_NE(Type(trunkChanBlk_txSpacing, "25", 0), "");
}

TEST_F(ChannelBlocks, SpacingSharesAStepWithItsFrequency) {
  // The last text is the step named in the refusal; empty means accepted. 150.000 MHz is a
  // multiple of both 5 and 6.25 kHz and allows either kind of spacing, but 150.00625 fits 6.25
  // alone and 150.005 fits 5 alone.
  const std::tuple<int, const char*, const char*, std::string> cases[] = {
      {35, "150.00000", "6.25", ""},      {35, "150.00000", "10.00", ""},    {35, "150.00000", "7.00", "6.25"},
      {35, "150.00625", "10.00", "6.25"}, {35, "150.00500", "6.25", "5.00"}, {40, "851.00000", "6.25", "12.50"},
  };
  for (const auto& [type, frequency, spacing, step] : cases) {
    db[radioType].SetValue(type);
    Type(trunkChanBlk_rxFreq, frequency);
    EXPECT_EQ(Type(trunkChanBlk_rxSpacing, spacing),
              step.empty() ? "" : "ERROR! Out of bounds - " + std::string(spacing) + " is not a multiple of " + step);
  }
}

TEST_F(ChannelBlocks, ChannelsNearAClockHarmonicAreListedOrMapped) {
  // 200 and 201 times the clock frequency; channels 1 and 162 lie within 8 kHz of them.
  db[radioType].SetValue(37);
  SetBlock(db, {403'220'000, 12'500, 0, 12'500});
  db[trunkChanBlk_chanStop].SetValue(170);
  EXPECT_EQ(Packed(121, {3, 2}), "00 01 00 A2");
  // Older radios get a map of 128 bytes with one bit per channel. Channel 162 has index 161, which
  // is 20 times 8 plus 1, hence the 02 in byte 20.
  EXPECT_EQ(Packed(121, {3, 1}), "01" + Repeat("00", 19) + " 02" + Repeat("00", 107));
  EXPECT_EQ(Packed(104), "00 00");

  // With no spacing all 170 channels sit on the harmonic. At two bytes each they would need 340
  // bytes, but the list ends at 200.
  db[trunkChanBlk_rxSpacing].SetValue(0);
  EXPECT_EQ(FromHex(Packed(121)).size(), 200U);
  EXPECT_EQ(TakeMessages(), "ERROR! SetData index 200 out of bounds, index should be no greater than 199");
}

TEST_F(ChannelBlocks, ChannelsFromEightKilohertzBelowToJustUnderEightAboveAHarmonicAreNearIt) {
  // 200 times the clock frequency is 403.22 MHz; channels 1 to 4 lie 8001 and 8000 Hz below it, 7999 and 8000 above.
  db[radioType].SetValue(37);
  AddRows(trunkChanBlk, 2);
  SetBlock(db, {403'211'999, 1, 0, 12'500}, 0);
  SetBlock(db, {403'227'999, 1, 0, 12'500}, 1);
  db[trunkChanBlk_chanStop].SetValue(2, 0);
  db[trunkChanBlk_chanStart].SetValue(3, 1);
  db[trunkChanBlk_chanStop].SetValue(4, 1);
  EXPECT_EQ(Packed(121, {3, 2}), "00 02 00 03");
}

TEST_F(ChannelBlocks, BarIsReadWhereverItIsWritten) {
  EXPECT_EQ(Packed(162), "00 00 00 00 20");
  Press(barAccess);
  EXPECT_EQ(Type(barFrequency, "150.00500"), "");
  // The item is absent at 3.20 although 3.19 has it, and again at 4.3, so a single minimum version
  // would not do.
  for (const Version version : {Version{3, 7}, Version{3, 20}, Version{4, 3}}) EXPECT_EQ(Packed(162, version), "");
  for (const Version version : {Version{3, 8}, Version{3, 19}, Version{4, 4}, Version{5, 0}}) {
    // The frequency is sent in two steps: 5D C0 is 24000 times 6.25 kHz, rounded down to 150 MHz,
    // and 75 31 is 30001 times 5 kHz, which is exact.
    EXPECT_EQ(Packed(162, version), "5D C0 75 31 60");
    Unpack({}, version);
    EXPECT_EQ(db[barFrequency].GetValue(), 150'005'000);
  }

  Unpack({{128, "28"}, {162, "09 F1 4C 6D 85"}});
  // Here the first count is the exact one: 0x109F1 is 68081 steps of 12.5 kHz. The second, 0x14C6D
  // steps of 10 kHz, gives just 851.01 MHz.
  EXPECT_EQ(db[barFrequency].GetValue(), 851'012'500);
  EXPECT_EQ(db[barAccess].GetText(), "Higher");
  EXPECT_FALSE(db[accessConvenchannel].IsOn());
  EXPECT_EQ(Packed(162), "09 F1 4C 6D 85");
  program.accessLevel = 6;
  EXPECT_EQ(Packed(162), "");
}

TEST_F(ChannelBlocks, BarCountsKeepTheirHighestBits) {
  db[radioType].SetValue(35);
  Press(barAccess);
  EXPECT_EQ(Type(barFrequency, "900.00000"), "WARNING! the entered frequency is out of range for this radio type");
  // 900 MHz is 144000 steps of 6.25 kHz and 180000 of 5 kHz. Both need bit 17, and the two bits
  // travel in the last byte.
  EXPECT_EQ(Packed(162), "32 80 BF 20 6A");
  db[barFrequency].SetValue(0);
  Unpack({{162, "32 80 BF 20 6A"}});
  EXPECT_EQ(db[barFrequency].GetValue(), 900'000'000);
}

TEST_F(ChannelBlocks, BarFrequencyIsCheckedAtTheHighestLevel) {
  EXPECT_EQ(Type(barFrequency, "0"), "");
  Press(barAccess);
  // The same zero was accepted before the press, so the range matters once bar access is on. The
  // lower limit lies between 25 and 30 kHz; beyond it a frequency outside the band brings just a
  // warning.
  EXPECT_EQ(Type(barFrequency, "0"), "ERROR! Rx Frequency is out of Radio's range");
  EXPECT_EQ(Type(barFrequency, "0.02500"), "ERROR! Rx Frequency is out of Radio's range");
  EXPECT_EQ(Type(barFrequency, "0.03000"), "WARNING! the entered frequency is out of range for this radio type");
  EXPECT_EQ(Type(barFrequency, "1310"), "ERROR! Rx Frequency is out of Radio's range");
  EXPECT_EQ(Type(barFrequency, "200"), "WARNING! the entered frequency is out of range for this radio type");
  db[radioType].SetValue(42);
  EXPECT_EQ(Type(barFrequency, "855.0125"), "");
  EXPECT_EQ(Type(barFrequency, "855.01"), "ERROR! RX Frequency must be a multiple of 12.5 KHz.");
  // At the lower access level even a frequency off the raster is accepted.
  program.accessLevel = 6;
  EXPECT_EQ(Type(barFrequency, "855.01"), "");
}

}  // namespace
}  // namespace kpt::k7150
