#include "ltr/k7185/rules/channel_blocks.h"

#include "database/ri_file.h"
#include "ltr/k7185/k7185_test.h"
#include "ltr/k7185/rules/band_plans.h"

namespace kpt::k7185 {
namespace {

class ChannelBlocks : public K7185Test {
 protected:
  std::string Channels() {
    std::string text;
    for (const int row : db[channelBlocks].Rows()) {
      text += db[channelBlocks_chanStart].GetText(row) + "-" + db[channelBlocks_chanStop].GetText(row) + " ";
    }
    return text;
  }
};

TEST_F(ChannelBlocks, BandPlansConvertBothWays) {
  const struct {
    RadioTypeCode band;
    int channel;
    Hertz frequency;
  } cases[] = {
      {Band136, 1520, 154'987'500}, {Band217, 80, 218'000'000},   {Band400, 5200, 464'987'500},
      {Band450, 1201, 465'000'000}, {Band450, 1202, 470'000'000}, {Band450, 4962, 517'000'000},
      {Band800, 602, 866'037'500},  {Band800, 638, 866'487'500},  {Band800, 639, 866'512'500},
      {Band800, 676, 866'987'500},  {Band800, 677, 867'012'500},  {Band800, 714, 867'487'500},
      {Band800, 715, 867'512'500},  {Band800, 752, 867'987'500},  {Band800, 753, 868'012'500},
      {Band800, 911, 870'000'000},
  };
  for (const auto& [band, channel, frequency] : cases) {
    db[radioType].SetValue(band);
    EXPECT_EQ(BandChannelToFrequency(db, channel), frequency);
    EXPECT_EQ(BandFrequencyToChannel(db, frequency), channel);
  }
  EXPECT_EQ(BandChannelToFrequency(db, 912), 0);
  EXPECT_EQ(BandFrequencyToChannel(db, 866'500'000), 0);
  db[radioType].SetValue(Band136);
  EXPECT_EQ(BandFrequencyToChannel(db, 151'012'000), 1201);
  EXPECT_EQ(BandFrequencyToChannel(db, 160'000'000), 1921);

  // The ends of the ranges that are given numbers, which in two bands reach past the last channel.
  const struct {
    RadioTypeCode band;
    Hertz frequency;
    int channel;
  } ends[] = {
      {Band136, 135'999'999, 0},   {Band136, 172'000'000, 2881}, {Band136, 172'000'001, 0}, {Band217, 217'000'000, 0},
      {Band217, 218'012'500, 0},   {Band400, 470'000'000, 5601}, {Band400, 470'000'001, 0}, {Band450, 465'000'001, 0},
      {Band450, 469'999'999, 0},   {Band450, 517'000'001, 0},    {Band800, 851'012'499, 0}, {Band800, 866'049'999, 0},
      {Band800, 866'050'000, 603}, {Band800, 868'000'000, 0},    {Band800, 870'000'001, 0},
  };
  for (const auto& [band, frequency, channel] : ends) {
    db[radioType].SetValue(band);
    EXPECT_EQ(BandFrequencyToChannel(db, frequency), channel) << band << " " << frequency;
  }
  for (const auto& [band, channel] : {std::pair{Band136, 1521}, {Band217, 81}, {Band400, 5201}, {Band450, 4963}}) {
    db[radioType].SetValue(band);
    EXPECT_EQ(BandChannelToFrequency(db, channel), 0) << band;
    EXPECT_EQ(BandChannelToFrequency(db, 0), 0) << band;
  }
}

// Below 2.01 the repeaters count 6.25 kHz steps (12.5 kHz in the 800 MHz band) from the lowest channel's frequency,
// rounded down to 50 kHz, which item 6 gives plus the IF offset in both steps. Without a block, the duplex offset is 0.
TEST_F(ChannelBlocks, OlderRadiosCountFromTheLowestChannelOfEachBandPlan) {
  const struct {
    RadioTypeCode band;
    int low;
    int high;
    const char* base;
    const char* offsets200;
    const char* offsets102;
  } cases[] = {
      // 136.05 MHz and 154.9875 MHz; 163.75 MHz is 32750 and 26200 steps.
      {Band136, 5, 1520, "00 7F EE 00 66 58", "00 00 80 0B D6 80", "00 00 0B D6"},
      // 136.025 MHz and 154.9875 MHz from 136 MHz; 163.7 MHz is 32740 and 26192 steps.
      {Band136, 3, 1520, "00 7F E4 00 66 50", "00 04 80 0B DE 80", "00 04 0B DE"},
      // 217.0125 MHz and 218 MHz from 217 MHz; 189.3 MHz is 37860 and 30288 steps.
      {Band217, 1, 80, "00 93 E4 00 76 50", "00 02 80 00 A0 80", "00 02 00 A0"},
      // 400 MHz and 464.9875 MHz; 350.9 MHz is 70180 and 56144 steps.
      {Band400, 1, 5200, "01 12 24 00 DB 50", "00 00 80 28 9E 80", "00 00 28 9E"},
      // 465 MHz and 517 MHz, the ends of the two runs; 415.9 MHz is 83180 and 66544 steps.
      {Band450, 1201, 4962, "01 44 EC 01 03 F0", "00 00 80 20 80 80", "00 00 20 80"},
      // 866.5125 MHz and 870 MHz from 866.5 MHz; 804.6 MHz is 80460 and 64368 steps.
      {Band800, 639, 911, "01 3A 4C 00 FB 70", "00 01 80 01 18 80", "00 01 01 18"},
  };
  for (const auto& [band, low, high, base, offsets200, offsets102] : cases) {
    db.SetAllDefaults();
    db[radioType].SetValue(band);
    Fill({{channelBlocks_chanStop, std::to_string(high)},
          {rptrChannels_fccChannel1, std::to_string(low)},
          {rptrChannels_fccChannel2, std::to_string(high)}});
    const std::pair<Version, std::string> layouts[] = {
        {{2, 0}, "81 01 A0" + Repeat("00", 10) + " 02 C0 00 00 " + offsets200 + " 00"},
        {{1, 2}, "81 01 A0" + Repeat("00", 9) + " 02 C0 00 00 " + offsets102 + " 00"},
        {{1, 1}, "81 01 A0" + Repeat("00", 9) + " 02 C0 00 00 " + offsets102 + " 00"},
    };
    for (const auto& [version, item7] : layouts) {
      EXPECT_EQ(Packed(6, version).substr(6, 17), base) << band;
      EXPECT_EQ(Packed(7, version), item7) << band;
      ASSERT_TRUE(Read(Image(version), version));
      EXPECT_EQ(db[radioType].GetValue(), band);
      EXPECT_EQ(db[rptrChannels_fccChannel1].GetValue(), low) << band;
      EXPECT_EQ(db[rptrChannels_fccChannel2].GetValue(), high) << band;
    }
  }
}

// A channel outside the plan has no frequencies, not even the block's duplex offset: -61.9 MHz from 0 Hz is -6190 and
// -4952 steps.
TEST_F(ChannelBlocks, WithoutAChannelOlderRadiosCountFromNought) {
  SetUsualBlock();
  EXPECT_EQ(Packed(6, {2, 0}).substr(0, 23), "28 01 FF E7 D2 FF EC A8");
}

// The band plans lie on a 12.5 kHz raster, which steps of 5 or 10 kHz cannot count: whatever the spacing of the
// blocks, an older radio is given steps of 6.25 kHz (12.5 kHz at 800 MHz), and step flags to match.
TEST_F(ChannelBlocks, OlderRadiosAreGivenTheStepOfTheirBandPlan) {
  const struct {
    RadioTypeCode band;
    const char* offsets;
  } cases[] = {
      // 136 MHz and 136.0125 MHz from 136 MHz: 0 and 2 steps of 6.25 kHz.
      {Band136, "00 00 80 00 02 80"},
      // 851.0125 MHz and 851.0375 MHz from 851 MHz: 1 and 3 steps of 12.5 kHz.
      {Band800, "00 01 80 00 03 80"},
  };
  for (const auto& [band, offsets] : cases) {
    db.SetAllDefaults();
    db[radioType].SetValue(band);
    Fill({{channelSpacing, "10"}, {rptrChannels_fccChannel1, "1"}, {rptrChannels_fccChannel2, "2"}});
    EXPECT_EQ(Packed(7, {2, 0}), "81 01 A0" + Repeat("00", 10) + " 02 C0 00 00 " + offsets + " 00") << band;
    EXPECT_EQ(Packed(7, {1, 2}).substr(0, 8), "81 01 A0") << band;
    for (const Version version : {Version{2, 0}, Version{1, 2}}) {
      ASSERT_TRUE(Read(Image(version), version));
      EXPECT_EQ(db[rptrChannels_fccChannel1].GetValue(), 1) << band;
      EXPECT_EQ(db[rptrChannels_fccChannel2].GetValue(), 2) << band;
      Fill({{channelSpacing, "10"}});
    }
  }
  // The blocks of a newer radio keep the step of their spacing.
  EXPECT_EQ(Packed(7).substr(6, 2), "20");
}

TEST_F(ChannelBlocks, BlocksAlwaysFollowEachOther) {
  SetBlock(0, 300, "851.0125", "806.0125");
  AddRows(channelBlocks, 2);
  EXPECT_EQ(Channels(), "1-300 301-911 ");
  SetBlock(1, 400, "860", "815");
  SetBlock(2, 500, "865", "820");
  Fill({{channelBlocks_chanStop, "250"}});
  EXPECT_EQ(Channels(), "1-250 251-400 401-500 ");
  EXPECT_EQ(db[channelBlocks_txStopFreq].GetText(1), "816.86250");

  EXPECT_EQ(Type(channelBlocks_chanStart, "260", 1), "ERROR! This field is non enterable field");
  EXPECT_EQ(Type(channelBlocks_rxStopFreq, "852", 1), "ERROR! This field is non enterable field");
  EXPECT_EQ(db[channelBlocks_rxStopFreq].Enter(1, FieldEvent::Leave, db[channelBlocks_rxStopFreq].GetText(1)),
            Verdict::Accept);
  EXPECT_EQ(Type(channelBlocks_chanStart, "0"), "ERROR! Out of bounds - 0 is less than 1");
  EXPECT_EQ(db[channelBlocks_chanStart].Enter(1, FieldEvent::Leave, "260"), Verdict::Refuse);

  db[channelBlocks].InsertRow(0);
  db[channelBlocks].DeleteRow(1);
  EXPECT_EQ(Channels(), "1-250 251-400 401-500 ");
  db[channelBlocks].DeleteRow(1);
  EXPECT_EQ(Channels(), "1-400 401-500 ");
  EXPECT_EQ(db[channelBlocks_rxStopFreq].GetText(0), "856.00000");
}

TEST_F(ChannelBlocks, FrequenciesKeepToTheRasterAndTheBand) {
  const std::string offRaster = "ERROR! Frequency entered has to be the mutiple of the currentreference frequence.";
  SetBlock(0, 100, "851.0125", "806.0125");
  EXPECT_EQ(db[channelBlocks_rxStopFreq].GetText(), "852.25000");
  EXPECT_EQ(Type(channelBlocks_rxFreq, "851.01"), offRaster);
  EXPECT_EQ(Type(channelBlocks_txFreq, "869"),
            "ERROR! Channel has reached its highest limit,Please Either Change Tx or Channel Stop");
  EXPECT_EQ(Type(channelBlocks_chanStop, "1521"), "ERROR! Out of bounds - 1521 is greater than 1520");
  EXPECT_EQ(Type(channelSpacing, "25"), "ERROR! The channel spacing is either 10k or 12.5k");
  EXPECT_EQ(Type(channelSpacing, "9.99"), "ERROR! Out of bounds - 9.99 is less than 10.00");
  EXPECT_EQ(Validate("Channel Block Definitions"), "");

  Fill({{channelSpacing, "10"}, {channelBlocks_chanStart, "51"}});
  EXPECT_EQ(db[channelBlocks_rxStopFreq].GetText(), "851.50250");
  EXPECT_EQ(Validate("Channel Block Definitions"), offRaster);

  // Below 800 MHz the steps are 5 kHz and 6.25 kHz.
  Fill({{radioType, "K7185-5XX (400-470 MHz)"}});
  EXPECT_EQ(Type(channelBlocks_rxFreq, "450.0025"), offRaster);
  Fill({{channelBlocks_rxFreq, "450.005"}, {channelSpacing, "12.5"}, {channelBlocks_txFreq, "455.00625"}});
  EXPECT_EQ(Type(channelBlocks_txFreq, "455.005"), offRaster);
}

TEST_F(ChannelBlocks, RecordsCarrySeventeenBitCounts) {
  Fill({{radioType, "K7185-5XX (400-470 MHz)"}, {channelSpacing, "10"}});
  SetBlock(0, 300, "450.005", "455.005");
  SetBlock(1, 400, "400", "405");
  EXPECT_EQ(Packed(14), "00 01 39 35 63 79 02 30 00 01 2D 12 24 3C 68 02 30 00");
  EXPECT_EQ(Packed(15), "01 90" + Repeat("00", 18));
  EXPECT_EQ(Packed(14, {2, 0}), "");
  EXPECT_EQ(Packed(15, {2, 0}), "");

  Unpack({});
  EXPECT_EQ(Channels(), "1-300 301-400 ");
  EXPECT_EQ(db[channelSpacing].GetValue(), 10'000);
  EXPECT_EQ(db[channelBlocks_rxStopFreq].GetText(0), "452.99500");
  EXPECT_EQ(db[channelBlocks_txStopFreq].GetText(1), "405.99000");

  // Nor does an older radio's database take them.
  Unpack({{14, Packed(14)}, {15, Packed(15)}}, {2, 0});
  EXPECT_EQ(Channels(), "1-911 ");
  EXPECT_EQ(db[channelSpacing].GetValue(), 12'500);
  EXPECT_EQ(db[channelBlocks_rxFreq].GetValue(), 0);
}

// The receive count is that of the oscillator, the IF offset away; the 800 MHz band counts in steps twice as large.
TEST_F(ChannelBlocks, EveryBandHasItsBlockRecords) {
  const struct {
    RadioTypeCode band;
    const char* spacing;
    int lastChannel;
    const char* rx;
    const char* tx;
    const char* record;
  } cases[] = {
      // 177.7 MHz and 155 MHz are 28432 and 24800 steps of 6.25 kHz.
      {Band136, "12.50", 1520, "150", "155", "00 01 6F 10 60 E0 02 80 00"},
      // 190.3 MHz and 219 MHz are 30448 and 35040 steps.
      {Band217, "12.50", 80, "218", "219", "00 01 76 F0 88 E0 02 80 00"},
      // 420.9 MHz is 67344 steps, which needs the seventeenth bit; 400 MHz is 64000.
      {Band400, "12.50", 1, "470", "400", "00 01 07 10 FA 00 02 A0 00"},
      // Steps of 5 kHz: 470.9 MHz and 450 MHz are 94180 and 90000.
      {Band450, "10.00", 1, "520", "450", "00 01 6F E4 5F 90 02 30 00"},
      // Steps of 10 kHz: 808.1 MHz and 825 MHz are 80810 and 82500.
      {Band800, "10.00", 1, "870", "825", "00 01 3B AA 42 44 01 30 00"},
  };
  for (const auto& [band, spacing, lastChannel, rx, tx, record] : cases) {
    db.SetAllDefaults();
    db[radioType].SetValue(band);
    Fill({{channelSpacing, spacing}});
    SetBlock(0, lastChannel, rx, tx);
    EXPECT_EQ(Packed(14), record) << band;
    const Frequencies before = GetBlock(db, 0).start;
    ASSERT_TRUE(Read(Image()));
    EXPECT_EQ(db[channelSpacing].GetText(), spacing);
    EXPECT_EQ(GetBlock(db, 0).start.rx, before.rx) << band;
    EXPECT_EQ(GetBlock(db, 0).start.tx, before.tx) << band;
    EXPECT_EQ(Channels(), "1-" + std::to_string(lastChannel) + " ");
  }

  // A second block begins at 301: 789.1125 MHz and 806.0125 MHz are 63129 and 64481 steps of 12.5 kHz.
  db.SetAllDefaults();
  SetBlock(0, 300, "860", "815");
  SetBlock(1, 400, "851.0125", "806.0125");
  EXPECT_EQ(Packed(14), "00 01 F9 68 FE B0 01 80 00 01 2D F6 99 FB E1 01 80 00");
  EXPECT_EQ(Packed(15), "01 90" + Repeat("00", 18));

  // Each block ends where the next begins, and the last at the channel of item 15.
  Unpack({{14, "00 01 F9 68 FE B0 01 80 00 00 65 F9 68 FE B0 01 80 00 00 C9 F6 99 FB E1 01 80 00"}});
  EXPECT_EQ(Channels(), "1-100 101-200 201-400 ");
  EXPECT_EQ(db[channelBlocks_rxStopFreq].GetText(2), "853.50000");
}

TEST_F(ChannelBlocks, UnsetFrequenciesStayUnset) {
  EXPECT_EQ(Packed(14), "00 01 EC A8 00 00 01 A0 00");
  for (const Version version : {Version{2, 1}, Version{2, 0}}) {
    ASSERT_TRUE(Read(Image(version), version));
    EXPECT_EQ(Channels(), "1-911 ");
    EXPECT_EQ(db[channelBlocks_rxFreq].GetValue(), 0);
    EXPECT_EQ(db[channelBlocks_rxStopFreq].GetValue(), 0);
  }
}

TEST_F(ChannelBlocks, TheDuplexOffsetIsThatOfTheBlockWhichReceives) {
  SetBlock(0, 81, "851", "806");
  SetBlock(1, 162, "860", "830");
  EXPECT_EQ(BlockDuplexOffset(db, 852'000'000), -45'000'000);
  EXPECT_EQ(BlockDuplexOffset(db, 861'000'000), -30'000'000);
  EXPECT_EQ(BlockDuplexOffset(db, 855'000'000), -30'000'000);
  EXPECT_EQ(BlockDuplexOffset(db, 862'000'000), 0);

  // A block that receives nowhere near still lends its offset below the highest of its frequencies.
  SetBlock(2, 243, "806", "869");
  EXPECT_EQ(BlockDuplexOffset(db, 869'987'500), 63'000'000);
  EXPECT_EQ(BlockDuplexOffset(db, 870'000'000), 0);
}

TEST_F(ChannelBlocks, BlocksThatShareReceiveFrequenciesKeepTheirChannels) {
  SetBlock(0, 100, "851", "806");
  SetBlock(1, 200, "851", "810");
  ListSystems({1, 2});
  Fill({{rptrChannels_fccChannel1, "105"}, {rptrChannels_fccChannel2, "5"}});
  Fill({{systemList_systemType, "Conventional"}}, 1);
  Press(nextSystem);
  Fill({{groupData_convChannel, "107"}});

  Unpack({});
  EXPECT_EQ(db[rptrChannels_fccChannel1].GetValue(), 105);
  EXPECT_EQ(db[rptrChannels_fccChannel2].GetValue(), 5);
  Press(nextSystem);
  EXPECT_EQ(db[groupData_convChannel].GetValue(), 107);
}

TEST_F(ChannelBlocks, StartFrequenciesStayInTheBand) {
  const struct {
    RadioTypeCode band;
    const char* lowest;
    const char* belowLowest;
    const char* highest;
    const char* aboveHighest;
  } cases[] = {
      {Band136, "136.00000", "135.99375", "174.00000", "174.00625"},
      {Band217, "217.00000", "216.99375", "220.00000", "220.00625"},
      {Band400, "400.00000", "399.99375", "470.00000", "470.00625"},
      {Band450, "450.00000", "449.99375", "520.00000", "520.00625"},
      {Band800, "800.00000", "799.98750", "870.00000", "870.01250"},
  };
  for (const auto& [band, lowest, belowLowest, highest, aboveHighest] : cases) {
    db.SetAllDefaults();
    db[radioType].SetValue(band);
    Fill({{channelBlocks_chanStop, "1"}});
    for (const NumberId column : {channelBlocks_rxFreq, channelBlocks_txFreq}) {
      EXPECT_EQ(Type(column, lowest), "") << band;
      EXPECT_EQ(Type(column, highest), "") << band;
      EXPECT_EQ(Type(column, belowLowest),
                std::string("ERROR! Out of bounds - ") + belowLowest + " is less than " + lowest)
          << band;
      EXPECT_EQ(Type(column, aboveHighest),
                std::string("ERROR! Out of bounds - ") + aboveHighest + " is greater than " + highest)
          << band;
    }
  }
}

// Start channels take 13 bits.
TEST_F(ChannelBlocks, StartChannelsReachPastTwelveBits) {
  Fill({{radioType, "K7185-5XX (400-470 MHz)"}});
  EXPECT_EQ(Type(channelBlocks_chanStart, "5001"), "ERROR! Out of bounds - 5001 is greater than 5000");
  SetBlock(0, 4096, "400", "405");
  SetBlock(1, 5200, "451.2", "456.2");
  // 402.1 MHz and 456.2 MHz are 64336 and 72992 steps of 6.25 kHz, the second with the seventeenth bit.
  EXPECT_EQ(Packed(14).substr(27), "10 01 FB 50 1D 20 02 90 00");
  Unpack({});
  EXPECT_EQ(Channels(), "1-4096 4097-5200 ");
}

TEST_F(ChannelBlocks, AHundredBlocksFillItem14) {
  for (const int row : Indexes(100)) SetBlock(row, 5 * row + 5, "851", "806");
  EXPECT_EQ(db[channelBlocks].GetRowCount(), 100);
  const std::string item14 = Packed(14);
  EXPECT_EQ(item14.size(), 900 * 3 - 1);
  // The last block begins at channel 496, 01 F0; 789.1 MHz and 806 MHz are 63128 and 64480 steps of 12.5 kHz.
  EXPECT_EQ(item14.substr(99 * 27), "01 F0 F6 98 FB E0 01 80 00");
  Unpack({});
  EXPECT_EQ(db[channelBlocks].GetRowCount(), 100);
  EXPECT_EQ(db[channelBlocks_chanStop].GetValue(99), 500);
  EXPECT_EQ(Packed(14), item14);

  // Nothing after the hundredth record is read, be it a record or less.
  for (const char* tail : {" 01 F5 F6 98 FB E0 01 80 00", " 01 F5 F6 98"}) {
    Items items = Image();
    items[14] += tail;
    ASSERT_TRUE(Read(items)) << tail;
    EXPECT_EQ(db[channelBlocks].GetRowCount(), 100);
    EXPECT_EQ(db[channelBlocks_chanStart].GetValue(99), 496);
    EXPECT_EQ(db[channelBlocks_chanStop].GetValue(99), 500);
    EXPECT_EQ(Packed(14), item14);
  }
  // A record cut short before it cannot be read: here the hundredth has four bytes.
  Items items = Image();
  items[14].resize(items[14].size() - 15);
  EXPECT_FALSE(Read(items));
}

// A spacing is read as byte 6 counts it in the step of its record, within the page's bounds or not; the page and the
// final validation then report it as they would a typed one. The usual block's record is
// 00 01 F6 99 FB E1 01 80 00: 789.1125 MHz and 806.0125 MHz are 63129 and 64481 steps of 12.5 kHz.
TEST_F(ChannelBlocks, ASpacingOutsideTheBoundsIsReadAndReported) {
  SetUsualBlock();
  Fill({{rptrChannels_fccChannel1, "1"}, {groupData_decodeID, "1"}, {groupData_encodeID, "1"}});
  ASSERT_EQ(ValidateForFinal(), "");
  const Items sound = Image();
  ASSERT_EQ(sound.at(14), "00 01 F6 99 FB E1 01 80 00");

  const struct {
    const char* spacing;
    const char* shown;
    const char* message;
  } cases[] = {
      {"03", "37.50", "ERROR! Out of bounds - 37.50 is greater than 25.00"},
      {"FF", "3187.50", "ERROR! Out of bounds - 3187.50 is greater than 25.00"},
  };
  RI_FILE file{database, product.link.bufferSize};
  for (const auto& [spacing, shown, message] : cases) {
    Items items = sound;
    items[14].replace(18, 2, spacing);
    ASSERT_TRUE(Read(items)) << spacing;
    EXPECT_EQ(db[channelSpacing].GetText(), shown);
    EXPECT_EQ(Validate("Channel Block Definitions"), message);
    EXPECT_EQ(ValidateForFinal(), message);
    EXPECT_EQ(file.Decode(file.Encode().value()), Database::Outcome::Taken);
    EXPECT_EQ(db[channelSpacing].GetText(), shown);
    EXPECT_EQ(Image(), items);
  }

  // Below 800 MHz the smaller step is 5 kHz: 470.9 MHz and 450 MHz are 94180 and 90000 steps, the first with the
  // seventeenth bit.
  db.SetAllDefaults();
  Fill({{radioType, "K7185-6XX (450-520 MHz)"}, {channelSpacing, "10"}});
  SetBlock(0, 1, "520", "450");
  Items items = Image();
  ASSERT_EQ(items.at(14), "00 01 6F E4 5F 90 02 30 00");
  items[14].replace(18, 2, "01");
  ASSERT_TRUE(Read(items));
  EXPECT_EQ(Validate("Channel Block Definitions"), "ERROR! Out of bounds - 5.00 is less than 10.00");
  EXPECT_EQ(Image(), items);
}

}  // namespace
}  // namespace kpt::k7185
