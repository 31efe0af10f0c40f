#include "database/ri_file.h"
#include "ltr/k7180/fields.h"
#include "ltr/k7180/product.h"
#include "ltr/ltr_bench.h"

namespace kpt::k7180 {
namespace {

using namespace k7185;

class K7180 : public testing::Test, public LtrBench {
 protected:
  K7180() : LtrBench(k7180::MakeProduct()) {}

  std::string Ids() { return db[groupData_decodeID].GetValue() + "|" + db[groupData_encodeID].GetValue(); }
  std::string Calculator() { return db[rxFreq].GetText() + " " + db[txFreq].GetText() + " " + db[fcc].GetText(); }
};

TEST_F(K7180, TheCalculatorFillsInTheOtherTwoFields) {
  // A field that becomes current changes nothing.
  EXPECT_EQ(db[rxFreq].Enter(0, FieldEvent::Current, "0"), Verdict::Accept);
  const struct {
    int band;
    NumberId field;
    const char* entry;
    const char* shown;
  } cases[] = {
      // The ends of the band plans, and what lies past them or between their runs.
      {36, fcc, "80", "218.00000 220.00000 80"},
      {36, rxFreq, "218.0125", "218.00000 0.00000 0"},
      {36, fcc, "1", "217.01250 219.01250 1"},
      {36, rxFreq, "217", "217.01250 0.00000 0"},
      {35, fcc, "1520", "154.98750 156.98750 1520"},
      {38, fcc, "4962", "517.00000 520.00000 4962"},
      {38, rxFreq, "517.0125", "517.00000 0.00000 0"},
      {38, fcc, "1201", "465.00000 470.00000 1201"},
      {38, rxFreq, "467", "465.00000 0.00000 0"},
      {40, fcc, "602", "866.03750 821.03750 602"},
      {40, txFreq, "821.04", "0.00000 821.03750 0"},
      {40, fcc, "603", "866.05000 821.05000 603"},
      {40, rxFreq, "870.0125", "866.05000 0.00000 0"},
      {40, fcc, "1", "851.01250 806.01250 1"},
      {40, txFreq, "825", "870.00000 825.00000 911"},
      {38, fcc, "1202", "470.00000 473.00000 1202"},
      {38, txFreq, "470", "465.00000 470.00000 1201"},
      {36, txFreq, "219.0125", "217.01250 219.01250 1"},
      {40, rxFreq, "900", "217.01250 0.00000 0"},
      // Below the transmit bands that have an offset, the transmit frequency is taken as the receive frequency.
      {37, txFreq, "404.9875", "404.98750 409.98750 400"},
      {38, txFreq, "472.9875", "472.98750 475.98750 1441"},
      {35, txFreq, "137.9875", "137.98750 139.98750 160"},
      {35, rxFreq, "136.02", "136.01250 138.01250 2"},
      // A refused entry gets its old value back.
      {35, rxFreq, "160", "136.01250 0.00000 0"},
      {37, txFreq, "470", "0.00000 0.00000 0"},
      {37, fcc, "5200", "464.98750 469.98750 5200"},
      {37, fcc, "0", "0.00000 0.00000 5200"},
  };
  for (const auto& [band, field, entry, shown] : cases) {
    db[radioType].SetValue(band);
    EXPECT_EQ(Type(field, entry), "");
    EXPECT_EQ(Calculator(), shown) << entry;
  }
  for (const NumberId channel : {fcc, rptrChannels_fccChannel4, groupData_convChannel}) {
    EXPECT_EQ(Type(channel, "5201"), "ERROR! Out of bounds - 5201 is greater than 5200");
  }
}

TEST_F(K7180, LeavingUhfKeepsThePolarity) {
  Fill({{radioType, "K7180-3XX (136-174 MHz)"}});
  EXPECT_EQ(db[codewordPolarity].GetText(), "Normal");
  Fill({{radioType, "K7180-5XX (400-470 MHz)"}, {radioType, "K7180-8XX (800-870 MHz)"}});
  EXPECT_EQ(db[codewordPolarity].GetText(), "Inverted");
  // Passing the type again without changing it leaves a polarity chosen since.
  Fill({{radioType, "K7180-6XX (450-520 MHz)"}, {codewordPolarity, "Normal"}, {radioType, "K7180-6XX (450-520 MHz)"}});
  EXPECT_EQ(db[codewordPolarity].GetText(), "Normal");
}

TEST_F(K7180, TheConfigurationByteNamesTheProduct) {
  Unpack({{3, "14"}});
  EXPECT_EQ(db[configuration].GetText(), "K7180");
  Unpack({{3, "15"}});
  EXPECT_EQ(db[configuration].GetText(), "Not Set");
}

TEST_F(K7180, IdsAreJudgedOnArrivalAndInValidation) {
  EXPECT_EQ(db[groupData_decodeID].Enter(0, FieldEvent::Current, ""), Verdict::Refuse);
  EXPECT_EQ(TakeMessages(), "ERROR! Decode Id has to be between 1 - 250 for LTR systems.");
  EXPECT_EQ(Validate("Group Data"), "ERROR! Encode Id has to be between 1 - 250 for LTR systems.");
  Fill({{systemList_systemType, "Conventional"}, {groupData_encodeID, "71.9"}});
  EXPECT_EQ(db[groupData_encodeID].GetValue(), "C 71.9");
}

TEST_F(K7180, ThePageValidationJudgesTheIdsOfEveryGroup) {
  AddRows(groupData, 2);
  for (const int row : {0, 1}) Fill({{groupData_decodeID, "5"}, {groupData_encodeID, "5"}}, row);
  db[groupData_encodeID].SetValue("0", 1);
  EXPECT_EQ(Validate("Group Data"), "ERROR! Encode Id has to be between 1 - 250 for LTR systems.");
  EXPECT_EQ(db[groupData_encodeID].GetValue(1), "0");

  Fill({{systemList_systemType, "Conventional"}});
  for (const TextId id : {groupData_decodeID, groupData_encodeID}) db[id].SetValue("", 0);
  db[groupData_decodeID].SetValue("C 67.0", 1);
  db[groupData_encodeID].SetValue("d023", 1);
  EXPECT_EQ(Validate("Group Data"), "ERROR! Invalid Subaudible signalling type specified.");
  db[groupData_encodeID].SetValue("71.9", 1);
  EXPECT_EQ(Validate("Group Data"), "");
  EXPECT_EQ(db[groupData_encodeID].GetValue(1), "C 71.9");
  EXPECT_EQ(db[groupData_encodeID].GetValue(0), "");
  EXPECT_EQ(Type(groupData_encodeID, "72", 0), "ERROR! DCS must be entered as a 3 digit Octal number.");
  EXPECT_EQ(Type(groupData_encodeID, "075", 0), "ERROR! Invalid DCS transmit code entered.");
  EXPECT_EQ(Type(groupData_encodeID, "072", 0), "");
  EXPECT_EQ(db[groupData_encodeID].GetValue(0), "D  072");
}

TEST_F(K7180, AUhfSystemCarriesBothDuplexOffsets) {
  // 480 MHz and 460 MHz, which is the base.
  Fill({{radioType, "K7180-6XX (450-520 MHz)"},
        {rptrChannels_fccChannel1, "2002"},
        {rptrChannels_fccChannel2, "801"},
        {borderOffset, "Enabled"}});
  const std::pair<Version, const char*> layouts[] = {
      {{1, 1}, "81 01 A2 00 00 00 00 00 00 00 03 20 02 C0 00 00 0C 80 00 00 00"},
      {{2, 0}, "81 01 A0 00 00 00 00 00 00 03 20 01 E0 02 C0 00 00 0C 80 03 00 00 01 00"},
  };
  for (const auto& [version, bytes] : layouts) {
    EXPECT_EQ(Packed(7, version), bytes);
    Unpack({}, version);
    EXPECT_EQ(db[rptrChannels_fccChannel1].GetValue(), 2002);
    EXPECT_EQ(db[rptrChannels_fccChannel2].GetValue(), 801);
  }

  Unpack({{7, "81 01 A0 00 00 00 00 00 00 03 20 01 E0 03 40 00 00 00 02 00 00"}});
  EXPECT_EQ(db[rptrChannels_fccChannel2].GetValue(), 802);
}

// A system gives the duplex offsets of its first repeater's band, the first as a UHF system's repeaters take it by
// default; from 2.00 also the second, which a repeater takes when it has bit 1 of its flag byte.
TEST_F(K7180, EachBandHasItsOwnDuplexOffsets) {
  const struct {
    int band;
    int low;
    int high;
    const char* base;
    const char* tail200;
    const char* tail102;
  } cases[] = {
      // 136.05 MHz and 154.9875 MHz, both +2 MHz (320 steps).
      {35, 5, 1520, "00 7F EE 00 66 58", "01 40 01 40 02 C0 00 00 00 00 00 0B D6 00 00",
       "01 40 02 C0 00 00 00 00 0B D6 00"},
      // 217.0125 MHz and 218 MHz from 217 MHz, both +2 MHz.
      {36, 1, 80, "00 93 E4 00 76 50", "01 40 01 40 02 C0 00 00 00 02 00 00 A0 00 00",
       "01 40 02 C0 00 00 00 02 00 A0 00"},
      // 400 MHz and 464.9875 MHz take +5 MHz (800 steps); the second offset is +3 MHz (480).
      {37, 1, 5200, "01 12 24 00 DB 50", "03 20 01 E0 02 C0 00 00 00 00 00 28 9E 00 00",
       "03 20 02 C0 00 00 00 00 28 9E 00"},
      // 465 MHz takes +5 MHz, 517 MHz +3 MHz.
      {38, 1201, 4962, "01 44 EC 01 03 F0", "03 20 01 E0 02 C0 00 00 00 00 00 20 80 02 00",
       "03 20 02 C0 00 00 00 00 20 80 00"},
      // 866.5125 MHz and 870 MHz, both -45 MHz (3600 steps of 12.5 kHz), from the lower transmit frequency 821.5 MHz.
      {40, 639, 911, "01 28 B8 00 ED 60", "8E 10 8E 10 02 C0 00 00 0E 11 00 0F 28 00 00",
       "8E 10 02 C0 00 00 0E 11 0F 28 00"},
  };
  for (const auto& [band, low, high, base, tail200, tail102] : cases) {
    db.SetAllDefaults();
    db[radioType].SetValue(band);
    Fill({{rptrChannels_fccChannel1, std::to_string(low)}, {rptrChannels_fccChannel2, std::to_string(high)}});
    const std::pair<Version, std::string> layouts[] = {
        {{2, 0}, "81 01 A0" + Repeat("00", 6) + " " + tail200},
        {{1, 2}, "81 01 A0" + Repeat("00", 7) + " " + tail102},
        {{1, 1}, "81 01 A0" + Repeat("00", 7) + " " + tail102},
    };
    for (const auto& [version, item7] : layouts) {
      EXPECT_EQ(Packed(6, version).substr(6, 17), base) << band;
      EXPECT_EQ(Packed(7, version), item7) << band;
      ASSERT_TRUE(Read(Image(version), version));
      EXPECT_EQ(db[rptrChannels_fccChannel1].GetValue(), low) << band;
      EXPECT_EQ(db[rptrChannels_fccChannel2].GetValue(), high) << band;
    }
  }
}

TEST_F(K7180, AConventionalGroupCountsFromItsTransmitFrequency) {
  Fill({{systemList_systemNumber, "3"}, {systemList_systemType, "Conventional"}, {groupData_convChannel, "1"}});
  EXPECT_EQ(Packed(7), "03 02 00");
  EXPECT_EQ(Packed(8), "03 01 01 0E 11 00 01 7F 7F 40 00");
}

// Channel 1202 receives on 470 MHz and transmits 3 MHz (480 steps) higher. Before 2.00 the system's border offset
// stands for its groups'.
TEST_F(K7180, ConventionalGroupsKeepTheirCodesAtEveryVersion) {
  Fill({{radioType, "K7180-6XX (450-520 MHz)"},
        {systemList_systemType, "Conventional"},
        {borderOffset, "Enabled"},
        {groupData_convChannel, "1202"},
        {groupData_borderOffsetGroup, "No"},
        {groupData_decodeID, "DI023"},
        {groupData_encodeID, "D025"},
        {groupData_extAlert, "Yes"}});
  EXPECT_EQ(Packed(7), "01 02 00");
  EXPECT_EQ(Packed(8, {2, 0}), "01 01 01 00 00 01 E0 80 01 54 00");
  EXPECT_EQ(Packed(8, {1, 2}), "01 01 01 00 00 01 E0 80 01 55 00");
  ASSERT_TRUE(Read(Image({1, 2}), {1, 2}));
  EXPECT_EQ(db[groupData_borderOffsetGroup].GetText(), "Yes");
  EXPECT_EQ(db[groupData_convChannel].GetValue(), 1202);
  EXPECT_EQ(Ids(), "DI 023|D  025");

  // The group's own border offset has taken the system's.
  Fill({{groupData_encodeID, "0"}, {groupData_decodeID, "c233.6"}});
  EXPECT_EQ(Ids(), "C233.6|");
  EXPECT_EQ(Packed(8, {2, 0}), "01 01 01 00 00 01 E0 23 7F 45 00");
}

// 160 MHz lies 3840 (0F 00) steps of 6.25 kHz above the base of 136 MHz: the band plan counts it as channel 1921,
// past its last channel 1520, so the radio's repeater has no frequency.
TEST_F(K7180, ValidationRefusesARepeaterPastTheBand) {
  Fill({{radioType, "K7180-3XX (136-174 MHz)"},
        {rptrChannels_fccChannel1, "1"},
        {groupData_decodeID, "1"},
        {groupData_encodeID, "1"}});
  Items items = Image();
  ASSERT_EQ(items[7], "81 01 A0 00 00 00 00 00 00 01 40 01 40 01 80 00 00 00 00 00 00");
  items[7].replace(51, 5, "0F 00");
  ASSERT_TRUE(Read(items));
  EXPECT_EQ(db[rptrChannels_fccChannel1].GetValue(), 1921);
  EXPECT_EQ(ValidateForFinal(), "ERROR! System 1 :\n\nInvalid Repeater Channel Number.");
}

// Repeaters 1 and 20 on channels 1 and 2: 851.0125 MHz and 851.0375 MHz lie 3601 and 3603 steps of 12.5 kHz above the
// base of 806 MHz, and both have the band's duplex offset of -45 MHz (3600 steps). The walk over the bitmap ends after
// repeater 20, whatever count the record gives.
TEST_F(K7180, TheRepeaterCountOnlyEndsTheWalk) {
  Fill({{rptrChannels_fccChannel1, "1"}, {groupData_decodeID, "1"}, {groupData_encodeID, "1"}});
  Fill({{rptrChannels_fccChannel4, "2"}}, 4);
  const Items sound = Image();
  ASSERT_EQ(sound.at(7), "81 01 A0 00 00 00 00 00 00 8E 10 8E 10 02 80 00 10 0E 11 00 0E 13 00 00");

  RI_FILE file{database, product.link.bufferSize};
  for (const auto& [count, last] : {std::pair{"01", 0}, {"03", 2}, {"14", 2}, {"15", 2}, {"FF", 2}}) {
    Items items = sound;
    items[7].replace(39, 2, count);
    ASSERT_TRUE(Read(items)) << count;
    EXPECT_EQ(db[rptrChannels_fccChannel1].GetValue(), 1) << count;
    EXPECT_EQ(db[rptrChannels_fccChannel4].GetValue(4), last) << count;
    EXPECT_EQ(ValidateForFinal(), "") << count;
    EXPECT_EQ(file.Decode(file.Encode().value()), Database::Outcome::Taken) << count;
    EXPECT_EQ(db[rptrChannels_fccChannel4].GetValue(4), last) << count;
  }
  EXPECT_EQ(Image(), sound);
}

TEST_F(K7180, WithoutAChannelTheBaseCountIsNegative) {
  EXPECT_EQ(Packed(6).substr(0, 23), "28 01 FF E7 D2 FF EC A8");
  ASSERT_TRUE(Read(Image()));

  // Read as signed, this count and the offset of the group add up to 136 MHz.
  Fill({{radioType, "K7180-3XX (136-174 MHz)"}, {systemList_systemType, "Conventional"}});
  Items items = Image();
  items[6].replace(15, 8, "FF FF FF");
  items[8] = "01 01 01 66 51 00 00 7F 7F 40 00";
  ASSERT_TRUE(Read(items));
  EXPECT_EQ(db[groupData_convChannel].GetValue(), 1);
}

}  // namespace
}  // namespace kpt::k7180
