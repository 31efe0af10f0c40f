#include "ltr/k7185/rules/channel_blocks.h"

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
  EXPECT_EQ(Validate("Channel Block Definitions"), "");

  Fill({{channelSpacing, "10"}, {channelBlocks_chanStart, "51"}});
  EXPECT_EQ(db[channelBlocks_rxStopFreq].GetText(), "851.50250");
  EXPECT_EQ(Validate("Channel Block Definitions"), offRaster);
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

}  // namespace
}  // namespace kpt::k7185
