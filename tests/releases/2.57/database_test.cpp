/*
 * Checks how the database of release 2.57 turns fields into numbered items and back, and which
 * versions and values it takes. Most tests set or type values and compare the packed bytes, or
 * unpack bytes and look at the fields. Where a version such as {5, 0} is given, the layout is the
 * one for a radio of that version, which can differ from the release's own. The tests work on the
 * database itself, with no radio and no pages shown.
 */
#include <gmock/gmock.h>

#include "database/ri_file.h"
#include "releases/2.57/fields.h"
#include "releases/2.57/product.h"
#include "support/database_bench.h"

namespace kpt::r257 {
namespace {

class Database257 : public testing::Test, public DatabaseBench {
 protected:
  Database257() : DatabaseBench(MakeProduct().database) {}

  // Fills the first row, which must exist already, so AddRows comes before it. The frequencies are
  // in hertz.
  void SetChannel(std::int32_t rx, std::int32_t tx) {
    db[convChan_accessNum].SetValue(101);
    db[convChan_rxFreq].SetValue(rx);
    db[convChan_txFreq].SetValue(tx);
  }
};

TEST_F(Database257, ANewDatabaseHasItsOwnDefaults) {
  EXPECT_EQ(Packed(142), "C4 07");
  EXPECT_EQ(Packed(161), "00");
  EXPECT_EQ(db[radioIsADesp].GetText(), "Disabled");
  // The list of choices begins with Enabled although the default is Disabled, so the default is
  // not simply the first choice.
  EXPECT_EQ(db[radioIsADesp].GetValues().front().text, "Enabled");
  EXPECT_EQ(db[radioMessageLanguage].GetValues().size(), 3U);
  EXPECT_FALSE(db.IsPageEnabled("Unit - UIM Setup"));
}

TEST_F(Database257, ItemFourIsPackedStraightAfterItemOne) {
  std::vector<int> order;
  for (const RI_ITEM& item : database.GetMap().PackAll({5, 1})) order.push_back(item.GetNumber());
  // Just the first 21 items matter here. Were there fewer, resize would fill up with zeros and the
  // comparison would fail.
  order.resize(21);
  EXPECT_THAT(order, testing::ElementsAre(128, 137, 113, 122, 129, 144, 145, 1, 4, 5, 138, 147, 140, 6, 8, 7, 9, 13, 15,
                                          130, 83));
}

TEST_F(Database257, VersionsUpToFiveOhOneAreAccepted) {
  EXPECT_TRUE(database.Check({"K7150", "0499"}, Operation::Read));
  EXPECT_TRUE(database.Check({"K7150", "0501"}, Operation::Read));
  EXPECT_FALSE(database.Check({"K7150", "0502"}, Operation::Read));
  // The version alone would do; the product name is what is refused.
  EXPECT_FALSE(database.Check({"K7185", "0201"}, Operation::Read));

  using namespace std::string_literals;
  // The suffix keeps the zero byte that ends each record. As a plain literal the text would stop
  // before it.
  const std::string product = "f0000054B37313530E3\r\n\0"s;
  const RI_FILE file(database, MakeProduct().link.bufferSize);
  EXPECT_EQ(file.Decode(product + "f0000043035303235\r\n\0"s), Database::Outcome::WrongProduct);
  EXPECT_EQ(file.Decode(product + "f0000043033323037\r\n\0"s), Database::Outcome::Taken);
  // The file begins with the release's own version record, not with that of the file just taken.
  EXPECT_TRUE(file.Encode().value().starts_with(product + "f0000043035303136\r\n\0"s));
}

TEST_F(Database257, AnyBoardsGoTogether) {
  EXPECT_EQ(Type(handsFreeInterface, "Enabled"), "");
  EXPECT_EQ(Packed(129, {5, 0}), "01");
  EXPECT_EQ(Type(signallingInterface, "Enabled"), "");
  EXPECT_EQ(Packed(129, {5, 0}), "03");
  EXPECT_FALSE(db.IsPageEnabled("Unit - Data Parameters"));

  EXPECT_EQ(Type(lineInterface, "Enabled"), "");
  EXPECT_TRUE(db.IsPageEnabled("Unit - Data Parameters"));
  // Before 5.1 the item holds one code, and with all three boards on it is the line interface's,
  // 02. From 5.1 there is a bit for each board: 01 for hands-free, 04 for line and 08 for
  // signalling, together 0D.
  EXPECT_EQ(Packed(129, {5, 0}), "02");
  EXPECT_EQ(Packed(129, {5, 1}), "0D");

  EXPECT_EQ(Type(map27Interface, "Enabled"), "");
  EXPECT_EQ(Type(UIMType, "Dual Port"), "");
  EXPECT_TRUE(db[xOff].IsEnabled());
  Type(UIMType, "Single Port");
  EXPECT_FALSE(db[xOff].IsEnabled());
}

TEST_F(Database257, BoardsAreReadAsBitsOrAsOneCode) {
  // From 5.1 the byte is read bit by bit, and bit 10, which belongs to no board, is dropped: 13
  // becomes 03. At 5.0 the same item is a code, and 02 stands for two boards, 06.
  Unpack({{129, "13"}}, {5, 1});
  EXPECT_EQ(Packed(129), "03");
  Unpack({{129, "02"}}, {5, 0});
  EXPECT_EQ(Packed(129), "06");
  Unpack({{129, "01"}}, {5, 0});
  EXPECT_TRUE(db[handsFreeInterface].IsOn());
  EXPECT_FALSE(db.IsPageEnabled("Unit - UIM Setup"));
  // A byte that is no board's code fits no board, though its low bits would name one.
  Unpack({{129, "06"}}, {5, 0});
  EXPECT_EQ(Packed(129), "00");
}

TEST_F(Database257, BeforeOneBitForEachBoardEachCodeNamesItsBoards) {
  // Code 03 is the signalling board, bit 08, and not boards 01 and 02 together; 04 names none.
  for (const auto& [code, packed] : {std::pair{"00", "00"}, {"01", "01"}, {"02", "06"}, {"03", "08"}, {"04", "00"}}) {
    Unpack({{129, code}}, {5, 0});
    EXPECT_EQ(Packed(129), packed) << code;
  }
}

TEST_F(Database257, ARadioTypeThatIsNotListedIsFoundByItsBandData) {
  // The first split of 817 MHz is 65360 steps of 12.5 kHz.
  Unpack({{128, "2A"}, {122, "00 FF 50" + Repeat("00", 11)}});
  EXPECT_EQ(db[radioType].GetValue(), 40);
  // 25 is 37, a listed type, so it stands although the band data is the same that led to type 40
  // above.
  Unpack({{128, "25"}, {122, "00 FF 50" + Repeat("00", 11)}});
  EXPECT_EQ(db[radioType].GetValue(), 37);
}

TEST_F(Database257, OnlyTheEightHundredMegahertzTypeCountsInCoarseSteps) {
  AddRows(convChan, 1);
  db[accessConvenchannel].SetValue(1);
  db[barAccess].SetValue(1);
  db[radioType].SetValue(41);
  // 52945 steps of 6.25 kHz from the 49.1 MHz below; 76001 steps of 5 kHz.
  SetChannel(380'006'250, 380'005'000);
  EXPECT_EQ(Packed(110).substr(0, 17), "CE D1 28 E1 98 00");
  // The bar as 60800 steps of 6.25 kHz, rounded down, and 76001 of 5 kHz.
  db[barFrequency].SetValue(380'005'000);
  EXPECT_EQ(Packed(162), "ED 80 28 E1 64");
  Unpack({});
  // Reading back the coarse figure would give 60800 x 6.25 kHz = 380 MHz, so the exact value must
  // come from the 5 kHz steps.
  EXPECT_EQ(db[barFrequency].GetValue(), 380'005'000);

  db[radioType].SetValue(40);
  SetChannel(851'012'500, 806'012'500);
  // Type 40 counts in 12.5 kHz: FB E1 is 64481 steps, 806.0125 MHz, and F6 99 is 63129 steps,
  // 789.1125 MHz, which is 61.9 MHz below the receive frequency.
  EXPECT_EQ(Packed(110).substr(0, 17), "F6 99 FB E1 08 C0");
}

TEST_F(Database257, OlderRadiosAreGivenExactlyFourGroups) {
  const auto addGroup = [this](int row) {
    AddRows(ownGpAdr, row + 1);
    db[ownGpAdr_prefix].SetValue(row + 1, row);
    db[ownGpAdr_ident].SetValue(7000, row);
  };
  for (const int row : {0, 1}) addGroup(row);
  // A group is three bytes, the prefix and the ident 7000 (1B 58). For 4.1 the item is filled up
  // with zeros to four groups, and below a fifth is cut off; 4.2 gets as many as there are.
  EXPECT_EQ(Packed(3, {4, 1}), "01 1B 58 02 1B 58 00 00 00 00 00 00");
  EXPECT_EQ(Packed(3, {4, 2}), "01 1B 58 02 1B 58");

  for (const int row : {2, 3, 4}) addGroup(row);
  EXPECT_EQ(Packed(3, {4, 1}), "01 1B 58 02 1B 58 03 1B 58 04 1B 58");
  Unpack({});
  // The fifth group was left out of the bytes for the older radio, not out of the database.
  EXPECT_EQ(Packed(3), "01 1B 58 02 1B 58 03 1B 58 04 1B 58 05 1B 58");
}

TEST_F(Database257, TheHighestGroupNumberFillsNoOtherField) {
  // The idents 1A 90 and 1A 95 lie 5 apart, so groups from 90 end at 95. Items 3 and 108 are
  // empty, and the fields checked last must stay 0 instead of taking on that number.
  Unpack({{5, "1A 90"}, {7, "01"}, {9, "1A 95"}, {3, ""}, {108, ""}});
  EXPECT_EQ(db[highGpNumInFt].GetValue(), 95);
  EXPECT_EQ(db[ownGpAdr_number].GetValue(0), 0);
  EXPECT_EQ(db[numRngForGpCallsHighVal].GetValue(), 0);
}

TEST_F(Database257, TheLastByteOfTheChassisNumberIsDropped) {
  Unpack({{132, "31 32 33 34"}});
  EXPECT_EQ(db[chassisSrlNum].GetValue(), "123");
}

TEST_F(Database257, APresetWithoutALabelMovesNoOtherLabel) {
  // The digit F ends a number in item 10, giving 20, 21 and 22, and the byte 0F ends a label in
  // item 133. Two 0F in a row are an empty label, which has to keep its place so that B stays with
  // the third preset.
  Unpack({{10, "20 F2 1F 22 FF"}, {133, "41 0F 0F 42 0F"}});
  ASSERT_EQ(db[presetNum].GetRowCount(), 3);
  EXPECT_EQ(db[presetNum_label].GetValue(1), "");
  EXPECT_EQ(db[presetNum_label].GetValue(2), "B");
}

TEST_F(Database257, ADisabledEconomyTimeoutIsTenSeconds) {
  Type(econTimeoutWithIgnOnEnabled, "Disabled");
  EXPECT_EQ(Packed(116), "00 0A 00 3C");
  EXPECT_FALSE(db[econTimeoutWithIgnOnSecTime].IsEnabled());
  // Bit 1 serves both timeouts; the others are other pages' defaults.
  EXPECT_EQ(Packed(120), "D3");
  Type(econTimeoutWithIgnOffEnabled, "Disabled");
  EXPECT_EQ(Packed(116), "00 0A 00 0A");
  // Bit 1 stays set while one of the timeouts is enabled and is cleared with the second: D3 less
  // 02 is D1.
  EXPECT_EQ(Packed(120), "D1");
}

TEST_F(Database257, AnSosCallAlwaysHasATimeLimit) {
  EXPECT_EQ(Type(sosCallTimeLimit, "0"), "ERROR! Out of bounds - 0 is less than 10");
  // 14 lies within 10 to 120 and is refused by a rule that goes beyond the bounds.
  EXPECT_THAT(Type(sosCallTimeLimit, "14"), testing::StartsWith("ERROR! The CALL TIME LIMIT must be"));
  EXPECT_EQ(Type(sosCallTimeLimit, "15"), "");
  EXPECT_EQ(Type(sosCallTimeLimit, "121"), "ERROR! Out of bounds - 121 is greater than 120");
  // The first byte is 0F, 15: the refused 121 has not replaced the value taken before it.
  EXPECT_EQ(Packed(115), "0F 14 08 07");
}

}  // namespace
}  // namespace kpt::r257
