/*
 * Checks the pages that describe the radio's own fleet. Users enter fleet and member numbers,
 * while the items hold idents, so many cases turn on that conversion and on the ranges that the
 * fleet and the dialling scheme leave for other fields. A change to a fleet or scheme field
 * therefore reaches further fields, which the tests read back after typing or unpacking.
 */
#include "pages/k7150/k7150_test.h"
#include "pages/k7150/rules/own_fleet_identity.h"

namespace kpt::k7150 {
namespace {

using OwnFleetPages = K7150Test;

TEST_F(OwnFleetPages, FleetsArePackedAsIdents) {
  Type(ftNumPref, "210");
  Type(ftIndNum, "2500");
  Type(highIndNumInFt, "450");
  Type(ftGpNum, "2040");
  Type(highGpNumInFt, "95");
  // Item 1 is the prefix less 200. A fleet number becomes its first ident, (2500 - 2000) * 2 =
  // 1000 or 03 E8. The highest number becomes the last ident: 450 is 250 above 200, which gives
  // 1250 or 04 E2. Items 6 and 7 hold 00 for three-digit numbers and 01 for two-digit ones.
  const Items items = {{1, "0A"}, {4, "03 E8"}, {6, "00"}, {8, "04 E2"}, {5, "00 50"}, {7, "01"}, {9, "00 55"}};
  for (const auto& [item, bytes] : items) EXPECT_EQ(Packed(item), bytes) << item;

  db.SetAllDefaults();
  EXPECT_EQ(Packed(5) + " " + Packed(7) + " " + Packed(9), "00 00 00 00 00");
  Unpack(items);
  EXPECT_EQ(db[ftNumPref].GetValue(), 210);
  EXPECT_EQ(db[ftIndNum].GetValue(), 2500);
  EXPECT_EQ(db[highIndNumInFt].GetValue(), 450);
  EXPECT_EQ(db[ftGpNum].GetValue(), 2040);
  EXPECT_EQ(db[highGpNumInFt].GetValue(), 95);
}

TEST_F(OwnFleetPages, HighestNumbersFollowTheSchemeAndTheEndOfTheIdents) {
  EXPECT_EQ(Type(highIndNumInFt, "90"), "ERROR! Out of bounds - 90 is greater than 89");
  EXPECT_EQ(Type(highIndNumInFt, "150"), "ERROR! Out of bounds - 150 is less than 200");
  // 2000 would convert to ident 0, so the group fleets begin at 2001, which is ident 2.
  EXPECT_EQ(Type(ftGpNum, "2000"), "ERROR! Out of bounds - 2000 is less than 2001");
  Type(ftGpNum, "2001");
  EXPECT_EQ(Type(highGpNumInFt, "999"), "ERROR! Out of bounds - 999 is greater than 998");
  Type(diallingScheme, "ZVEI");
  EXPECT_EQ(Type(highGpNumInFt, "999"), "");
  EXPECT_EQ(Type(highIndNumInFt, "800"), "ERROR! Out of bounds - 800 is greater than 799");
  EXPECT_EQ(Type(highIndNumInFt, "80"), "ERROR! Out of bounds - 80 is greater than 79");
  EXPECT_EQ(Type(highIndNumInFt, "79"), "");
  // 6050 starts at ident 8100, the last one there is, which leaves the fleet the single number 20.
  Type(ftIndNum, "6050");
  EXPECT_EQ(Type(highIndNumInFt, "21"), "ERROR! Out of bounds - 21 is greater than 20");
}

TEST_F(OwnFleetPages, HighestNumbersAtTheEndsOfTheirRangesAreKept) {
  Type(diallingScheme, "ZVEI");
  Type(ftGpNum, "2001");
  Type(highGpNumInFt, "999");
  EXPECT_EQ(Packed(9), "00 65");
  // Without item 6 the individual numbers have three digits.
  Unpack({{4, "00 02"}, {6, ""}, {8, "00 22"}});
  // Ident 34 is 32 above the fleet's first ident 2, which gives 232; with two digits it would be
  // 52.
  EXPECT_EQ(db[highIndNumInFt].GetValue(), 232);
}

TEST_F(OwnFleetPages, GivingUpTheGroupFleetClearsEveryGroupNumber) {
  Type(ftGpNum, "2040");
  Type(highGpNumInFt, "99");
  Type(numRngForGpCallsLowVal, "90");
  AddRows(ownGpAdr, 6);
  Type(ownGpAdr_number, "95", 5);
  Type(ownGpAdr_ident, "7", 4);
  Type(ftGpNum, "0");
  EXPECT_EQ(db[ownGpAdr_number].GetValue(5), 0);
  // An ident does not depend on the group fleet, so it outlives the numbers.
  EXPECT_EQ(db[ownGpAdr_ident].GetValue(4), 7);
  EXPECT_EQ(db[numRngForGpCallsLowVal].GetValue(), 0);
  EXPECT_EQ(db[highGpNumInFt].GetValue(), 0);
  EXPECT_FALSE(db[highGpNumInFt].IsEnabled());
}

TEST_F(OwnFleetPages, SchemeDecidesWhichFormCanBeEdited) {
  // Called directly for the new database; after the unpacking below, the locks are expected to
  // follow without another call.
  EnableOwnFleetIdentityPage(db);
  EXPECT_TRUE(db[ftIndNum].IsEnabled());
  EXPECT_FALSE(db[annFleetStructure_mep].IsEnabled());

  Unpack({{130, "08"}});
  EXPECT_EQ(db[diallingScheme].GetText(), "Norv ANN");
  EXPECT_FALSE(db[ftIndNum].IsEnabled());
  EXPECT_TRUE(db[annFleetStructure_mep].IsEnabled());
  EXPECT_EQ(Packed(130, {3, 0}), "08");
  // A 2.9 radio is sent 01 in place of the 08 that 3.0 gets.
  EXPECT_EQ(Packed(130, {2, 9}), "01");

  Unpack({{130, "03"}});
  EXPECT_EQ(db[diallingScheme].GetText(), "MPT1343");
}

TEST_F(OwnFleetPages, AnnModelAndStructureMoveWithTheVersion) {
  Type(annNumModel, "Large");
  Type(annFleetStructure_prefixStop, "40");
  Type(annFleetStructure_fpp, "10");
  AddRows(annFleetStructure, 2);
  Type(annFleetStructure_fpp, "1", 1);
  EXPECT_EQ(Type(annFleetStructure_mep, "10", 1), "ERROR! Out of bounds - 10 is greater than 9");
  Type(annFleetStructure_mep, "9", 1);

  // The model read from items 138 "01" and 147 "03" where both are given.
  const struct {
    Version version;
    const char *item138, *item147, *read;
  } cases[] = {{{3, 0}, "", "", "Small"},
               {{3, 1}, "02", "", "Medium"},
               {{3, 2}, "02", "", "Medium"},
               {{3, 3}, "", "02", "Extended large"},
               {{3, 19}, "", "02", "Extended large"},
               {{3, 20}, "00 00 00 00", "02", "Extended large"}};
  EXPECT_EQ(Packed(140, {2, 99}), "");
  for (const auto& [version, item138, item147, read] : cases) {
    EXPECT_EQ(Packed(138, version), item138);
    EXPECT_EQ(Packed(147, version), item147);
    // A block is its first prefix, its last prefix and a byte with fpp in the high half and mep in
    // the low half. The second block, 41 to 99 with 1 and 9, is 29 63 19.
    EXPECT_EQ(Packed(140, version), "00 28 A0 29 63 19");
  }
  for (const auto& each : cases) {
    // The two items name different models, so the text shows which one was read. Version 3.0 uses
    // neither and falls back to Small.
    Unpack({{138, "01"}, {147, "03"}}, each.version);
    EXPECT_EQ(db[annNumModel].GetText(), each.read) << each.version.ToText();
  }

  Unpack({{138, "01"}, {140, "00 03 21 04 05 00 06 09 0A"}}, {3, 2});
  EXPECT_EQ(db[annNumModel].GetText(), "Medium");
  EXPECT_EQ(Packed(140), "00 03 21 04 05 00 06 09 0A");
}

TEST_F(OwnFleetPages, PrefixBlocksKeepClearOfEachOther) {
  Unpack({{147, "01"}, {140, "00 03 00 04 05 00 06 09 00"}});
  // The blocks are 0-3, 4-5 and 6-9, so the middle one can neither start before 4 nor stop after
  // 5.
  EXPECT_EQ(Type(annFleetStructure_prefixStart, "3", 1), "ERROR! Out of bounds - 3 is less than 4");
  EXPECT_EQ(Type(annFleetStructure_prefixStop, "6", 1), "ERROR! Out of bounds - 6 is greater than 5");
  EXPECT_EQ(Type(annFleetStructure_prefixStop, "10", 2), "ERROR! Out of bounds - 10 is greater than 9");
  AddRows(annFleetStructure, 4);
  EXPECT_EQ(db[annFleetStructure_prefixStart].GetValue(3), 128);

  Unpack({{147, "01"}, {140, "00 01 00 04 05 00"}});
  EXPECT_EQ(Type(annFleetStructure_prefixStart, "2"), "ERROR! Start Prefix must be less than or equal to Stop Prefix");
  EXPECT_EQ(Type(annFleetStructure_prefixStop, "7"), "ERROR! Current Prefix block contains another Prefix block");
  // The clash is reported, but the typed 7 stays in the field.
  EXPECT_EQ(db[annFleetStructure_prefixStop].GetValue(), 7);
}

TEST_F(OwnFleetPages, CallTimeLimitIsNoneOrSecondsOrWholeMinutes) {
  for (const NumberId limit : {defCallTimeLimit, defEmergCallTimeLimit}) {
    // Up to 254 the limit may be any number of seconds from 10, and from 300 on it must be whole
    // minutes, so 255, 299 and 330 fail below. 13 minutes pass, 14 do not.
    for (const char* text : {"0", "10", "254", "300", "780"}) EXPECT_EQ(Type(limit, text), "") << text;
    for (const char* text : {"5", "255", "299", "330", "840"}) EXPECT_NE(Type(limit, text), "") << text;
  }
}

TEST_F(OwnFleetPages, PrimeDespatcherIsANumberOfTheFleetOrNone) {
  EXPECT_EQ(Packed(13), "00 00");
  EXPECT_EQ(Type(primeDespNum, "19"), "ERROR! Out of bounds - 19 is less than 20");
  EXPECT_EQ(Type(primeDespNum, "25"), "");
  EXPECT_EQ(Packed(13), "00 07");
  Unpack({{4, "03 E8"}, {6, "00"}, {8, "04 E2"}, {13, "03 ED"}});
  // Ident 1005 is 5 above the fleet's first ident 1000, and the numbers have three digits, so it
  // is 205.
  EXPECT_EQ(db[primeDespNum].GetValue(), 205);
}

TEST_F(OwnFleetPages, EmergencyAddressIsEitherANumberOrPrefixAndIdent) {
  Type(primeEmergAdrPrefix, "5");
  EXPECT_EQ(Type(primeEmergAdrIdent, "0"), "ERROR! Out of bounds - 0 is less than 1");
  Type(primeEmergAdrIdent, "8100");
  EXPECT_EQ(Packed(15), "05 1F A4");
  Type(primeEmergAdrNumber, "25");
  // Typing a number clears the prefix and ident entered before. Number 25 is 5 above 20, so it is
  // packed as ident 2 + 5.
  EXPECT_EQ(Packed(15), "00 00 07");
  EXPECT_EQ(db[primeEmergAdrIdent].GetValue(), 0);
  EXPECT_FALSE(db[primeEmergAdrPrefix].IsEnabled());

  const struct {
    const char* bytes;
    int number, ident;
  } cases[] = {{"00 00 47", 89, 0}, {"00 00 48", 0, 72}, {"01 00 47", 0, 71}, {"00 00 00", 0, 0}};
  // The default fleet starts at ident 2 with number 20, so ident 71 is 89, the highest two-digit
  // number. Ident 72, or 71 under another prefix, is no number of the fleet and stays an ident.
  for (const auto& [bytes, number, ident] : cases) {
    Unpack({{15, bytes}});
    EXPECT_EQ(db[primeEmergAdrNumber].GetValue(), number) << bytes;
    EXPECT_EQ(db[primeEmergAdrIdent].GetValue(), ident) << bytes;
  }
}

}  // namespace
}  // namespace kpt::k7150
