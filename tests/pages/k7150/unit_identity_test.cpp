/*
 * Checks how a unit's own numbers, call ranges and group addresses turn into prefixes and idents,
 * and back. Numbers typed by the user are relative to a fleet, so a fleet must be set up first,
 * either by hand or through the ANN numbering scheme; otherwise the number cells stay closed or
 * take nothing but zero. The remaining tests cover group records, call queuing and two switches
 * whose form depends on the version.
 */
#include "pages/k7150/rules/unit_identity.h"

#include <gmock/gmock.h>

#include "pages/k7150/k7150_test.h"

namespace kpt::k7150 {
namespace {

class UnitIdentity : public K7150Test {
 protected:
  // Groups 90 to 99 are idents 80 to 89 under prefix 10.
  void JoinGroupFleet() {
    Type(ftNumPref, "210");
    Type(ftGpNum, "2040");
    Type(highGpNumInFt, "99");
  }

  // Prefixes 0 to 9, each with two large fleets.
  void ChooseAnn() {
    Type(diallingScheme, "Norv ANN");
    Type(annNumModel, "Medium");
    Type(annFleetStructure_prefixStop, "9");
    Type(annFleetStructure_fpp, "2");
  }
};

TEST_F(UnitIdentity, NumbersAndRangesArePackedAsIdents) {
  JoinGroupFleet();
  EXPECT_EQ(Type(ownIndNum, "90"), "ERROR! Out of bounds - 90 is greater than 89");
  Type(ownIndNum, "33");
  Type(numRngForGpCallsLowVal, "91");
  // The upper end is checked against the lower one already entered, so the lower end has to be
  // typed first.
  EXPECT_EQ(Type(numRngForGpCallsHighVal, "90"), "ERROR! Out of bounds - 90 is less than 91");
  Type(numRngForGpCallsHighVal, "98");
  // Individual numbers start at 20 with ident 2, so 33 is ident 15 and 89 is 71. Groups use
  // another offset: 91 is ident 81.
  const Items items = {{2, "00 0F"}, {102, "00 02"}, {107, "00 47"}, {103, "00 51"}, {108, "00 58"}};
  for (const auto& [item, bytes] : items) EXPECT_EQ(Packed(item), bytes) << item;

  // An ident of zero means no range. Values whose items are not supplied stay as they are, but the
  // upper end can then be typed only as 0.
  Unpack({{102, "00 00"}});
  EXPECT_EQ(db[ownIndNum].GetValue(), 33);
  EXPECT_EQ(db[numRngForIndCallsHighVal].GetValue(), 89);
  EXPECT_EQ(db[numRngForGpCallsLowVal].GetValue(), 91);
  EXPECT_EQ(db[numRngForGpCallsHighVal].GetValue(), 98);
  EXPECT_EQ(Type(numRngForIndCallsHighVal, "50"), "ERROR! Out of bounds - 50 is greater than 0");
}

TEST_F(UnitIdentity, GroupNumbersNeedAGroupFleetAndExcludePrefixAndIdent) {
  EnableUnitIdentityPage(db);
  EXPECT_FALSE(db[ownGpAdr_number].IsEnabled());
  EXPECT_FALSE(db[numRngForGpCallsLowVal].IsEnabled());
  EXPECT_FALSE(db[ownGpAdr_ANN].IsEnabled());
  Type(ownGpAdr_prefix, "3");
  EXPECT_EQ(Type(ownGpAdr_ident, "0"), "ERROR! Out of bounds - 0 is less than 1");

  JoinGroupFleet();
  Type(ownGpAdr_number, "95");
  // A group number supplies its own prefix and ident, so these cells are cleared and closed until
  // the number is 0 again.
  EXPECT_EQ(db[ownGpAdr_prefix].GetValue(), 0);
  EXPECT_FALSE(db[ownGpAdr_prefix].IsEnabled());
  EXPECT_TRUE(db[numRngForGpCallsLowVal].IsEnabled());
  Type(ownGpAdr_number, "0");
  EXPECT_TRUE(db[ownGpAdr_prefix].IsEnabled());
}

TEST_F(UnitIdentity, GroupRecordsDependOnTheVersion) {
  JoinGroupFleet();
  // At 5.2 a record is a prefix, a two-byte ident and an option byte. Ident 0x55 under prefix 10
  // is group 95, but 0x5A is 90, past the last ident of the group fleet, and stays an ident. Under
  // prefix 3 the same 0x55 is no group of this fleet either.
  const std::string records = "0A 00 55 12 0A 00 5A 05 03 00 55 0D 00 00 00 0A 0A 00 50 12";
  Unpack({{3, records}});
  EXPECT_EQ(db[ownGpAdr_number].GetValue(0), 95);
  EXPECT_EQ(db[ownGpAdr_ident].GetValue(1), 90);
  EXPECT_EQ(db[ownGpAdr_prefix].GetValue(2), 3);
  EXPECT_EQ(db[ownGpAdr_userProgrammable].GetText(2), "Selectable + Scan");
  EXPECT_EQ(db[ownGpAdr_userProgrammable].GetText(3), "Scan");

  EXPECT_EQ(Packed(3, {5, 2}), records);
  EXPECT_EQ(Packed(3, {5, 1}), "0A 00 55 0A 00 5A 03 00 55 00 00 00 0A 00 50");
  EXPECT_EQ(Packed(3, {4, 2}), Packed(3, {5, 1}));
  // Up to 4.1 four records are written, so the fifth is lost; from 4.2 it is included.
  EXPECT_EQ(Packed(3, {4, 1}), "0A 00 55 0A 00 5A 03 00 55 00 00 00");

  Unpack({}, {5, 1});
  EXPECT_EQ(db[ownGpAdr].GetRowCount(), 5);
  EXPECT_EQ(db[ownGpAdr_number].GetValue(4), 90);
}

TEST_F(UnitIdentity, UnderAnnTheFleetsComeFromTheOwnNumbers) {
  ChooseAnn();
  EXPECT_EQ(Type(ANNownIndNum, "731250"), "");
  EXPECT_EQ(Type(ownGpAdr_ANN, "731905"), "");
  Type(numRngForIndCallsLowVal, "210");
  Type(numRngForIndCallsHighVal, "899");
  Type(numRngForGpCallsLowVal, "900");
  Type(numRngForGpCallsHighVal, "910");
  // In this fleet ident 802 (03 22) is number 200, so a number is its ident less 602: 250 is 852
  // and 899 is 1501. Groups carry straight on, with 900 at 1502 and 905 at 1507, or 05 E3.
  const Items items = {{1, "03"},      {2, "03 54"},   {3, "03 05 E3 12"}, {4, "03 22"}, {5, "05 DE"},
                       {6, "00"},      {7, "00"},      {8, "05 DD"},       {9, "06 40"}, {102, "03 2C"},
                       {107, "05 DD"}, {103, "05 DE"}, {108, "05 E8"}};
  for (const auto& [item, bytes] : items) EXPECT_EQ(Packed(item), bytes) << item;

  Unpack({});
  EXPECT_EQ(db[ANNownIndNum].GetValue(), "731250");
  EXPECT_EQ(db[ownGpAdr_ANN].GetValue(), "731905");
  EXPECT_EQ(db[numRngForIndCallsLowVal].GetValue(), 210);
  EXPECT_EQ(db[numRngForGpCallsHighVal].GetValue(), 910);
}

TEST_F(UnitIdentity, UnderAnnThePrimeNumbersLieInTheFleetOfTheOwnNumber) {
  ChooseAnn();
  Type(ANNownIndNum, "731250");
  // The lower limit is now 200, the first number of the ANN fleet.
  EXPECT_EQ(Type(primeDespNum, "25"), "ERROR! Out of bounds - 25 is less than 200");
  EXPECT_EQ(Type(primeDespNum, "205"), "");
  EXPECT_EQ(Type(primeEmergAdrNumber, "899"), "");
  EXPECT_EQ(Packed(13), "03 27");
  EXPECT_EQ(Packed(15), "03 05 DD");

  Unpack({});
  EXPECT_EQ(db[primeDespNum].GetValue(), 205);
  EXPECT_EQ(db[primeEmergAdrNumber].GetValue(), 899);
}

TEST_F(UnitIdentity, AnnNumberMustBeOfTheRightPartyOrNone) {
  ChooseAnn();
  EXPECT_THAT(Type(ANNownIndNum, "731905"), testing::HasSubstr("is a number of a group."));
  EXPECT_THAT(Type(ownGpAdr_ANN, "731250"), testing::HasSubstr("is a number of an individual radio."));
  EXPECT_THAT(Type(ownGpAdr_ANN, "73125"), testing::HasSubstr("Wrong number of digits"));

  EXPECT_EQ(Type(ANNownIndNum, "0"), "");
  // FF FF stands for no number. Without it there is no fleet to count from, so the dependent cells
  // close and the ranges accept just 0.
  EXPECT_EQ(Packed(2), "FF FF");
  EXPECT_FALSE(db[ownIndNum].IsEnabled());
  EXPECT_FALSE(db[numRngForGpCallsLowVal].IsEnabled());
  EXPECT_EQ(Type(numRngForIndCallsLowVal, "20"), "ERROR! Out of bounds - 20 is greater than 0");
}

TEST_F(UnitIdentity, CallQueuingIsSpreadOverTwoItems) {
  const struct {
    const char *value, *item111;
    // The bit expected in the first byte of item 112. Neither item is enough alone: 14 serves two
    // of the choices, and so does the set bit.
    int bit;
  } cases[] = {{"Unanswered", "14", 0x10}, {"None", "01", 0x10}, {"Full", "14", 0}};
  for (const auto& [value, item111, bit] : cases) {
    Type(callQueuing, value);
    EXPECT_EQ(Packed(111), item111);
    EXPECT_EQ(FromHex(Packed(112)).at(0) & 0x10, bit);
    Unpack({});
    EXPECT_EQ(db[callQueuing].GetText(), value);
  }
  // This pair is not one that the choices above produce. The clear bit in item 112 decides, and
  // the 01 is disregarded.
  Unpack({{112, "00 00"}, {111, "01"}});
  EXPECT_EQ(db[callQueuing].GetText(), "Full");
}

TEST_F(UnitIdentity, TwoSwitchesCameWithVersion502) {
  // The same bytes are read on either side of the change and give opposite settings. 5.2 must come
  // last, because the packing below uses the values it leaves behind.
  for (const bool known : {false, true}) {
    const Version version{5, known ? 2 : 1};
    Unpack({{112, "40 00"}, {161, "08"}}, version);
    EXPECT_EQ(db[despatcherButtonLongPressOperation].IsOn(), !known);
    EXPECT_EQ(db[userGroupSelect].IsOn(), known);
  }
  EXPECT_EQ(Packed(112, {5, 2}), "40 00");
  EXPECT_EQ(Packed(112, {5, 1}), "00 00");
}

}  // namespace
}  // namespace kpt::k7150
