#include "pages/k7150/k7150_test.h"

namespace kpt::k7150 {
namespace {

class ConventionalChannels : public K7150Test {
 protected:
  void SetChannel(int type, std::int32_t rx, std::int32_t tx) {
    db[radioType].SetValue(type);
    AddRows(convChan, 1);
    db[convChan_rxFreq].SetValue(rx);
    db[convChan_txFreq].SetValue(tx);
  }
};

TEST_F(ConventionalChannels, EachRasterIsWrittenAndReadInBothRecordLengths) {
  const struct {
    int type;
    std::int32_t rx, tx;
    std::string record, lastByte;
  } cases[] = {
      {35, 150'006'250, 150'006'250, "6F 11 5D C1 C8", " 00"},
      {35, 151'212'500, 150'005'000, "6F D2 75 31 8C", " 00"},  // Near a clock harmonic.
      {37, 450'006'250, 455'005'000, "FA 91 63 79 98", " 00"},
      {40, 851'012'500, 806'012'500, "F6 99 FB E1 08", " C0"},
      {42, 855'006'250, 810'006'250, "F7 D8 FD 20 08", " C0"},
      {43, 935'000'000, 896'000'000, "10 D8 18 00 38", " C0"},
      // Frequencies at the ends of the bands.
      {32, 529'995'000, 500'000'000, "77 B3 38 80 78", " 00"},
      {43, 941'000'000, 941'000'000, "12 B8 26 10 38", " C0"},
      {34, 87'993'750, 66'005'000, "3D AF 33 91 88", " 00"},
      {37, 0, 0, "00 00 00 00 48", " 00"},
      {42, 0, 0, "00 00 00 00 08", " 40"},
  };
  for (const auto& [type, rx, tx, record, lastByte] : cases) {
    SCOPED_TRACE(record);
    SetChannel(type, rx, tx);
    EXPECT_EQ(Packed(110, {3, 1}), record + Repeat("00 00 00 00 C9", 9));
    EXPECT_EQ(Packed(110, {3, 2}), record + lastByte + Repeat("00 00 00 00 C9 00", 9));
    for (const Version version : {Version{3, 1}, Version{3, 2}}) {
      Unpack({}, version);
      EXPECT_EQ(db[convChan_rxFreq].GetValue(), rx);
      EXPECT_EQ(db[convChan_txFreq].GetValue(), tx);
    }
  }
}

TEST_F(ConventionalChannels, ShortRecordWithTheFineFlagIsReadInThatStep) {
  db[radioType].SetValue(40);
  Unpack({{110, "ED 34 F7 C4 F0"}}, {3, 1});
  EXPECT_EQ(db[convChan_rxFreq].GetValue(), 851'025'000);
  EXPECT_EQ(db[convChan_txFreq].GetValue(), 806'025'000);
}

TEST_F(ConventionalChannels, CountTooLargeForItsRecordIsNotWritten) {
  SetChannel(37, 450'006'250, 800'005'000);
  EXPECT_EQ(Packed(110, {3, 2}).substr(0, 17), "FA 91 71 01 88 01");
  EXPECT_THROW(Packed(110, {3, 1}), PackRefused);
}

TEST_F(ConventionalChannels, UnsetReceiveFrequencyHasNoRasterFlagWhateverTheOtherRows) {
  SetChannel(35, 150'006'250, 150'006'250);
  AddRows(convChan, 2);
  db[convChan_rxFreq].SetValue(0, 1);
  db[convChan_txFreq].SetValue(0, 1);
  EXPECT_EQ(Packed(110, {3, 2}), "6F 11 5D C1 C8 00 00 00 00 00 48 00" + Repeat("00 00 00 00 C9 00", 8));
}

TEST_F(ConventionalChannels, RowsLieInTheRecordsOfTheirAccessNumbers) {
  AddRows(convChan, 3);
  Type(convChan_accessNum, "110", 0);
  Press(convChan_siglng, 0);
  Press(convChan_txPower, 1);
  db[convChan_accessNum].SetValue(0, 2);
  const std::string_view empty = "00 00 00 00 C9 00";
  EXPECT_EQ(" " + Packed(110), Repeat(empty, 1) + " 00 00 00 00 40 00" + Repeat(empty, 7) + " 00 00 00 00 4A 00");

  Unpack({});
  ASSERT_EQ(db[convChan].GetRowCount(), 2);
  EXPECT_EQ(db[convChan_accessNum].GetValue(0), 102);
  EXPECT_EQ(db[convChan_txPower].GetText(0), "Low");
  EXPECT_EQ(db[convChan_accessNum].GetValue(1), 110);
  EXPECT_EQ(db[convChan_siglng].GetText(1), "On");
}

TEST_F(ConventionalChannels, OnlyWholeRecordsOfTheAreaAreRead) {
  Unpack({{110, "6F 11 5D C1 CA 00 6F 11 5D"}});
  EXPECT_EQ(db[convChan].GetRowCount(), 1);
  Unpack({{110, Repeat("6F 11 5D C1 CA 00", 12)}});
  EXPECT_EQ(db[convChan].GetRowCount(), 10);
  EXPECT_EQ(db[convChan_rxFreq].GetValue(9), 150'006'250);
  EXPECT_EQ(TakeMessages(), "");
}

TEST_F(ConventionalChannels, NewRowTakesTheLowestFreeAccessNumber) {
  AddRows(convChan, 2);
  EXPECT_EQ(Type(convChan_accessNum, "101", 1), "ERROR! This access number has already been used");
  Type(convChan_accessNum, "103", 1);
  AddRows(convChan, 9);
  EXPECT_EQ(db[convChan_accessNum].GetValue(2), 102);

  db[diallingScheme].SetValueByStr("ZVEI");
  EXPECT_FALSE(db[convChan].InsertRow(3));
  EXPECT_EQ(TakeMessages(), "ERROR! Cannot insert row");
  db[diallingScheme].SetValueByStr("MPT1343");
  EXPECT_EQ(db[convChan].InsertRow(3), 4);
  EXPECT_EQ(db[convChan_accessNum].GetValue(4), 110);
}

TEST_F(ConventionalChannels, FrequenciesMustLieOnTheRadioTypesRaster) {
  const std::string warning = "WARNING! The entered frequency is out of range for this radio type";
  const struct {
    int type;
    NumberId field;
    std::string text, message;
  } cases[] = {
      {35, convChan_rxFreq, "150.00500", ""},
      {35, convChan_rxFreq, "150.00300", "ERROR! RX FREQUENCY must be a multiple of 5 or 6.25 KHz."},
      {35, convChan_txFreq, "150.00300", "ERROR! TX Frequency must be a multiple of 5 or 6.25 KHz."},
      {35, convChan_txFreq, "174.00500", "ERROR! Out of bounds - 174.00500 is greater than 174.00000"},
      {40, convChan_rxFreq, "851.00625", "ERROR! RX Frequency must be a multiple of 12.5 KHz."},
      {43, convChan_txFreq, "900.00500", "ERROR! TX Frequency must be a multiple of 12.5 KHz."},
      {42, convChan_rxFreq, "855.00000", "ERROR! RX Frequency minus 6.25 KHz must be a multiple of 12.5 KHz."},
      {42, convChan_rxFreq, "855.00625", ""},
      {42, convChan_rxFreq, "811.00625", warning},
      {42, convChan_txFreq, "811.00625", ""},
      {42, convChan_txFreq, "820.00625", warning},
      {42, convChan_rxFreq, "853.99375", warning},
      {42, convChan_rxFreq, "854.00625", ""},
      {42, convChan_rxFreq, "857.99375", ""},
      {42, convChan_rxFreq, "858.00625", warning},
      {42, convChan_txFreq, "808.99375", warning},
      {42, convChan_txFreq, "809.00625", ""},
      {42, convChan_txFreq, "812.99375", ""},
      {42, convChan_txFreq, "813.00625", warning},
  };
  for (const auto& [type, field, text, message] : cases) {
    SetChannel(type, 0, 0);
    EXPECT_EQ(Type(field, text), message);
    EXPECT_EQ(db[field].GetText(), message.starts_with("ERROR") ? "0.00000" : text);
  }
}

}  // namespace
}  // namespace kpt::k7150
