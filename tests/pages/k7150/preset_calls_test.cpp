/*
 * Checks the table of preset calls, whose rows may stand in any order on the page. Items 10 and
 * 133 hold call strings and labels by preset number instead, so packing sorts the rows and
 * unpacking joins the two items again by number.
 */
#include "pages/k7150/k7150_test.h"

namespace kpt::k7150 {
namespace {

using PresetCalls = K7150Test;

TEST_F(PresetCalls, NumbersAreUnique) {
  AddRows(presetNum, 3);
  EXPECT_EQ(Type(presetNum_num, "1", 2), "ERROR! Invalid Number - it has already been used");
  EXPECT_EQ(Type(presetNum_num, "3", 2), "");
  AddRows(presetNum, 4);
  // A new row takes the lowest free number, which is 2 now that the third row has moved to 3.
  EXPECT_EQ(db[presetNum_num].GetValue(3), 2);
}

TEST_F(PresetCalls, LabelsDifferOnTheKeypad) {
  AddRows(presetNum, 3);
  EXPECT_EQ(Type(presetNum_label, "ab-1", 0), "");
  EXPECT_EQ(db[presetNum_label].GetValue(0), "AB-1");
  // Characters on the same key count as equal: C, 2, Q and Z match A, B, - and 1 one by one.
  EXPECT_EQ(Type(presetNum_label, "c2qz", 1),
            "ERROR! The preset call string label entered has already been used by another call string number.");
  EXPECT_EQ(Type(presetNum_label, "A.B", 1),
            "ERROR! The preset call string label entered contains invalid characters.");
  EXPECT_EQ(Type(presetNum_label, "AB 1", 1), "");
  EXPECT_EQ(Type(presetNum_label, "", 1), "");
}

TEST_F(PresetCalls, ArePackedByNumber) {
  AddRows(presetNum, 2);
  Type(presetNum_num, "3", 0);
  Type(presetNum_label, "ABC", 0);
  Type(presetNum_callStr, "123#", 0);
  Type(presetNum_num, "0", 1);
  Type(presetNum_label, "HOME", 1);
  Type(presetNum_callStr, "9", 1);
  // Call strings are packed in half bytes and each ends with F: 9F for number 0, F and F for the
  // unused 1 and 2, then 12 3F. The 48 bytes after that end numbers 4 to 99.
  EXPECT_EQ(Packed(10), "9F FF 12 3F" + Repeat("FF", 48));
  EXPECT_EQ(Packed(133), "48 4F 4D 45 0F 0F 0F 41 42 43 0F" + Repeat("0F", 96));
}

TEST_F(PresetCalls, LabelsJoinTheirCallsByNumber) {
  // The label 58 belongs to number 1, which has no call string, so it makes no row.
  Unpack({{10, "9F FF 12 3F"}, {133, "0F 58 0F 0F 41 42 43"}});
  ASSERT_EQ(db[presetNum].GetRowCount(), 2);
  EXPECT_EQ(db[presetNum_label].GetValue(0), "");
  EXPECT_EQ(db[presetNum_num].GetValue(1), 3);
  EXPECT_EQ(db[presetNum_label].GetValue(1), "ABC");
  EXPECT_EQ(db[presetNum_callStr].GetValue(1), "123");
}

TEST_F(PresetCalls, AFullTableSurvivesAndSurplusIsIgnored) {
  // 31 digits and the closing F. The 101st entry and the ninth label character are dropped without
  // a message.
  const std::string longest = Repeat("77", 15) + " 7F";
  Unpack({{10, Repeat(longest, 101)}, {133, Repeat(Repeat("41", 9) + " 0F", 101)}});
  EXPECT_EQ(TakeMessages(), "");
  EXPECT_EQ(FromHex(Packed(10)), FromHex(Repeat(longest, 100)));
  EXPECT_EQ(db[presetNum_label].GetValue(99), "AAAAAAAA");
}

}  // namespace
}  // namespace kpt::k7150
