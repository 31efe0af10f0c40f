#include "ltr/k7180/fields.h"
#include "ltr/k7180/product.h"
#include "ltr/ltr_bench.h"

namespace kpt::k7180 {
namespace {

using namespace k7185;

class K7180 : public testing::Test, public LtrBench {
 protected:
  K7180() : LtrBench(k7180::MakeProduct()) {}

  std::string Calculator() { return db[rxFreq].GetText() + " " + db[txFreq].GetText() + " " + db[fcc].GetText(); }
};

TEST_F(K7180, TheCalculatorFillsInTheOtherTwoFields) {
  const struct {
    int band;
    NumberId field;
    const char* entry;
    const char* shown;
  } cases[] = {
      {40, fcc, "1", "851.01250 806.01250 1"},
      {40, txFreq, "825", "870.00000 825.00000 911"},
      {38, fcc, "1202", "470.00000 473.00000 1202"},
      {38, txFreq, "470", "465.00000 470.00000 1201"},
      {36, txFreq, "219.0125", "217.01250 219.01250 1"},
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
  Fill({{radioType, "K7180-5XX (400-470 MHz)"}, {radioType, "K7180-8XX (800-870 MHz)"}});
  EXPECT_EQ(db[codewordPolarity].GetText(), "Inverted");
}

TEST_F(K7180, IdsAreJudgedOnArrivalAndInValidation) {
  EXPECT_EQ(db[groupData_decodeID].Enter(0, FieldEvent::Current, ""), Verdict::Refuse);
  EXPECT_EQ(TakeMessages(), "ERROR! Decode Id has to be between 1 - 250 for LTR systems.");
  EXPECT_EQ(Validate("Group Data"), "ERROR! Encode Id has to be between 1 - 250 for LTR systems.");
  Fill({{systemList_systemType, "Conventional"}, {groupData_encodeID, "71.9"}});
  EXPECT_EQ(db[groupData_encodeID].GetValue(), "C 71.9");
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

TEST_F(K7180, AConventionalGroupCountsFromItsTransmitFrequency) {
  Fill({{systemList_systemNumber, "3"}, {systemList_systemType, "Conventional"}, {groupData_convChannel, "1"}});
  EXPECT_EQ(Packed(7), "03 02 00");
  EXPECT_EQ(Packed(8), "03 01 01 0E 11 00 01 7F 7F 40 00");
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
