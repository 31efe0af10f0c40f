#include "pages/k7150/k7150_test.h"

namespace kpt::k7150 {
namespace {

using AcquisitionData = K7150Test;

TEST_F(AcquisitionData, TypeNeedsAFieldLength) {
  AddRows(acqAuthrn, 2);
  db[zoneFldLen].SetValue(0);
  EXPECT_EQ(Press(acqAuthrn_type, 1), "");
  EXPECT_EQ(Press(acqAuthrn_type, 1),
            "ERROR! ZONE is not a valid selection because ZONE FIELD LENGTH is currently defined as zero in the "
            "'Network - Identity' form.");
  EXPECT_EQ(db[acqAuthrn_type].GetText(1), "Area");

  db[areaFldLen].SetValue(0);
  EXPECT_TRUE(Press(acqAuthrn_type, 0).starts_with("ERROR! AREA is not"));
}

TEST_F(AcquisitionData, BoundsFollowTheNetworkIdentity) {
  AddRows(acqAuthrn, 1);
  AddRows(nddPrefData, 2);
  for (const int highest : {511, 127, 7}) {
    EXPECT_EQ(db[acqAuthrn_code].GetUpperBound(), highest);
    Press(acqAuthrn_type);
  }
  EXPECT_EQ(Type(nddPrefData_fldLen, "9", 1), "");
  EXPECT_EQ(Type(nddPrefData_value, "511", 1), "");
  EXPECT_EQ(Type(nddPrefData_value, "2", 0), "ERROR! Out of bounds - 2 is greater than 1");

  db[ntType].SetValueByStr("Regional");
  EXPECT_EQ(db[acqAuthrn_code].GetUpperBound(), 15);
  EXPECT_EQ(db[nddPrefData_fldLen].GetUpperBound(), 4);

  db[zoneFldLen].SetValue(255);
  EXPECT_EQ(db[homeZone].GetUpperBound(), 0x7FFFFFFF);
}

TEST_F(AcquisitionData, TablesTravelAsRecords) {
  Unpack({{16, "80 05 41 2C 20 00 00 00 80 01"}, {59, "00 03 A2 01 FF 19 00 01 00 00 01 11"}});
  ASSERT_EQ(db[acqAuthrn].GetRowCount(), 3);
  EXPECT_EQ(db[acqAuthrn_type].GetText(0), "Area");
  EXPECT_EQ(db[acqAuthrn_type].GetText(1), "Zone");
  EXPECT_EQ(db[acqAuthrn_code].GetValue(1), 300);
  ASSERT_EQ(db[nddPrefData].GetRowCount(), 2);
  EXPECT_EQ(db[nddPrefData_fldLen].GetValue(0), 2);
  EXPECT_EQ(db[nddPrefData_priority].GetValue(0), 10);
  EXPECT_EQ(db[nddPrefData_value].GetValue(1), 511);
  EXPECT_EQ(Packed(16), "80 05 41 2C 20 00" + Repeat("00", 10));
  EXPECT_EQ(Packed(59), "00 03 A2 01 FF 19" + Repeat("00", 6));
}

TEST_F(AcquisitionData, SurplusAndPartialRecordsAreIgnored) {
  Unpack({{16, Repeat("E0 01", 9)}, {59, "00 01 11 00 01"}});
  EXPECT_EQ(TakeMessages(), "");
  EXPECT_EQ(Packed(16), "80 01" + Repeat("80 01", 7));
  EXPECT_EQ(db[nddPrefData].GetRowCount(), 1);
}

}  // namespace
}  // namespace kpt::k7150
