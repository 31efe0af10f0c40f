/*
 * Checks the table of fleets: the access string derived for a row, how rows pack into item 11 and
 * where reading stops. The string depends on the row's position, the digits of the highest number,
 * the scheme and the version, so a change to one of these has to derive it again.
 */
#include "pages/k7150/k7150_test.h"

namespace kpt::k7150 {
namespace {

class LookupTable : public K7150Test {
 protected:
  std::string Access(int row) { return db[lookupTable_accessStr].GetValue(row); }
};

TEST_F(LookupTable, AccessStringsFollowTheRows) {
  AddRows(lookupTable, 13);
  // Rows 0 to 9 begin with 20 to 29, later rows with 90 upwards. A two-digit highest number then
  // gives 0NN, a three-digit one NNN.
  EXPECT_EQ(Access(0), "200NN");
  EXPECT_EQ(Access(12), "920NN");
  Type(lookupTable_highestNumInFt, "250", 10);
  EXPECT_EQ(Access(10), "90NNN");
  // Row 10 moves up to 9, so its string changes from 90NNN to 29NNN.
  db[lookupTable].DeleteRow(0);
  EXPECT_EQ(Access(9), "29NNN");

  Press(lookupTable_ftType, 1);
  EXPECT_EQ(Access(1), "");
  EXPECT_EQ(Type(lookupTable_highestNumInFt, "89", 1), "ERROR! Out of bounds - 89 is less than 90");
  Type(lookupTable_highestNumInFt, "95", 1);
  EXPECT_EQ(Access(1), "210NN");
}

TEST_F(LookupTable, OldestRadiosHoldExactlyTwoEntries) {
  EXPECT_EQ(Packed(11), "");
  AddRows(lookupTable, 1);
  Type(lookupTable_numPref, "210");
  Type(lookupTable_ftNum, "2010");
  Type(lookupTable_highestNumInFt, "89");
  // The fleet number becomes its first ident, (2010 - 2000) * 2 = 20 or 14 hex, and the highest
  // number 89 the last ident, 59 hex. A filler entry brings the table to two.
  EXPECT_EQ(Packed(11, {3, 3}), "0A 00 14 00 59 00 00 00 00 00 00 01");

  AddRows(lookupTable, 3);
  Press(lookupTable_ftType, 1);
  Type(lookupTable_highestNumInFt, "950", 1);
  const std::string two = "0A 00 14 00 59 00 00 00 02 00 34 06";
  EXPECT_EQ(Packed(11, {3, 3}), two);
  for (const Version version : {Version{2, 4}, {3, 4}, {4, 0}}) {
    EXPECT_EQ(Packed(11, version), two + " 00 00 02 00 3D 00");
  }
}

TEST_F(LookupTable, AccessStringsAreThoseOfTheVersionAndSchemeRead) {
  const std::string entries = "0A 00 14 00 55 00 00 00 02 00 34 06";
  Unpack({{11, entries}}, {3, 1});
  EXPECT_EQ(db[lookupTable_numPref].GetValue(0), 210);
  EXPECT_EQ(db[lookupTable_ftNum].GetValue(0), 2010);
  EXPECT_EQ(db[lookupTable_highestNumInFt].GetValue(1), 950);
  // The second row is dialled with 91 at 3.1 but with 21 at 3.4.
  EXPECT_EQ(Access(0) + " " + Access(1), "200NN 91NNN");
  Unpack({{11, entries}}, {3, 4});
  EXPECT_EQ(Access(0) + " " + Access(1), "200NN 21NNN");

  Unpack({{11, entries}, {130, "02"}});
  EXPECT_EQ(Access(0) + " " + Access(1), " 21NNN");
}

TEST_F(LookupTable, ReadingStopsAtAnEmptyPartialOrSurplusEntry) {
  const std::string entry = "00 00 02 00 3D 00";
  // The first case starts with the filler of a short table, which must end the reading and not
  // become a row.
  const std::pair<std::string, int> cases[] = {
      {"00 00 00 00 00 01 " + entry, 0}, {entry + " 00 00", 1}, {Repeat(entry, 21), 20}};
  for (const auto& [bytes, rows] : cases) {
    Unpack({{11, bytes}});
    EXPECT_EQ(db[lookupTable].GetRowCount(), rows);
    EXPECT_EQ(TakeMessages(), "");
  }
}

}  // namespace
}  // namespace kpt::k7150
