/*
 * Checks the table of status labels: how a new row gets its number and default label, when two
 * labels count as the same, and how the table is packed as a list ordered by status number.
 */
#include "pages/k7150/k7150_test.h"

namespace kpt::k7150 {
namespace {

using StatusLabels = K7150Test;

TEST_F(StatusLabels, NewRowTakesTheLowestFreeStatus) {
  AddRows(statLabels, 2);
  EXPECT_EQ(db[statLabels_msg].GetValue(0), "STATUS01");
  EXPECT_EQ(Type(statLabels_no, "1", 1), "ERROR! The status number entered has already been used.");
  // The new row lands after row 0. Numbers 1 and 2 are in use, so it gets 3.
  db[statLabels].InsertRow(0);
  EXPECT_EQ(db[statLabels_no].GetValue(1), 3);
  EXPECT_EQ(db[statLabels_msg].GetValue(1), "STATUS03");
}

TEST_F(StatusLabels, LabelsDifferOnTheKeypadEvenWhenEmpty) {
  const std::string taken = "ERROR! The status label entered has already been used by another status number.";
  AddRows(statLabels, 2);
  EXPECT_EQ(Type(statLabels_msg, "busy", 0), "");
  // Both labels are keyed 2879 on a telephone keypad, so they count as equal.
  EXPECT_EQ(Type(statLabels_msg, "AUSW", 1), taken);
  EXPECT_EQ(Type(statLabels_msg, "AT WORK", 1), "ERROR! The status label entered contains invalid characters.");
  EXPECT_EQ(Type(statLabels_msg, "", 0), "");
  EXPECT_EQ(Type(statLabels_msg, "", 1), taken);
}

TEST_F(StatusLabels, TravelByStatusNumber) {
  // 0F ends each label, and an unused status is a lone 0F. BUSY, nothing, OUT and 27 empty ones
  // make 30 statuses; the X after them is a 31st and is dropped.
  const std::string bytes = "42 55 53 59 0F 0F 4F 55 54 0F" + Repeat("0F", 27);
  Unpack({{134, bytes + " 58 0F"}});
  ASSERT_EQ(db[statLabels].GetRowCount(), 2);
  EXPECT_EQ(db[statLabels_no].GetValue(1), 3);
  EXPECT_EQ(db[statLabels_msg].GetValue(1), "OUT");
  EXPECT_EQ(Packed(134), bytes);
}

}  // namespace
}  // namespace kpt::k7150
