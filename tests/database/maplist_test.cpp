#include <gtest/gtest.h>

#include "support/database_bench.h"

namespace kpt {
namespace {

FIELD(NumberId, first);
FIELD(NumberId, second);
FIELD(ChoiceId, power);
FIELD(TextId, name);
FIELD(TextId, dialled);
FIELD(TableId, list);
FIELD(NumberId, list_value);

DatabaseBench BenchFor(RowList<MapRow> rows) {
  return DatabaseBench({
      .schema = {.rows = {Number(first, {}), Number(second, {}), Choice(power, {.values = DisabledEnabled}),
                          Text(name, {.length = 6}), Text(dialled, {.length = 6, .perRow = {.fields = {2, 0, 2}}}),
                          Table(list, {.rows = {0, 0, 3}}), Number(list_value, {})}},
      .map = {.rows = std::move(rows)},
      .newest = {2, 0},
      .check = CheckProductVersion("R", {}),
  });
}

TEST(Map, EntriesShareAnItemBitByBit) {
  auto bench =
      BenchFor({Entry(1, first, {.size = 2, .bits = Bits{4, 8}}), Entry(1, power, {.size = 2, .bits = Bit(15)})});
  bench.db[first].SetValue(0x1AB);
  bench.db[power].SetValue(1);
  EXPECT_EQ(bench.Packed(1), "8A B0");

  bench.Unpack({{1, "7C DF"}});
  EXPECT_EQ(bench.db[first].GetValue(), 0xCD);
  EXPECT_FALSE(bench.db[power].IsOn());
}

TEST(Map, ANumberMayBeSpreadOverEntries) {
  auto bench = BenchFor({Entry(1, first, {.size = 2}), Entry(2, first, {.bits = Bits{0, 2}, .shift = 16})});
  bench.Unpack({{1, "12 34"}, {2, "FE"}});
  EXPECT_EQ(bench.db[first].GetValue(), 0x21234);
  EXPECT_EQ(bench.Packed(2), "02");
  bench.Unpack({{1, "12 37"}, {2, "FD"}});
  EXPECT_EQ(bench.db[first].GetValue(), 0x11237);
}

TEST(Map, ValueBitsMaskTheNumberAndFrom16LetAll32Through) {
  const struct {
    int size;
    Bits bits;
    int valueBits;
    std::int32_t value;
    std::string_view packed;
    std::int32_t unpacked;
  } cases[] = {
      {1, {0, 8}, 4, 0xAB, "0B", 0x0B},
      {2, {0, 16}, 15, 0xFFFF, "7F FF", 0x7FFF},
      {4, {0, 32}, 16, 0x12345678, "12 34 56 78", 0x12345678},
      {4, {0, 32}, 16, -0x7FFFFFFF, "80 00 00 01", -0x7FFFFFFF},
  };
  for (const auto& [size, bits, valueBits, value, packed, unpacked] : cases) {
    SCOPED_TRACE(packed);
    auto bench = BenchFor({Entry(1, first, {.size = size, .bits = bits, .valueBits = valueBits})});
    bench.db[first].SetValue(value);
    EXPECT_EQ(bench.Packed(1), packed);
    bench.Unpack({});
    EXPECT_EQ(bench.db[first].GetValue(), unpacked);
  }

  // Bits beyond a value are not carried, and leave the value before it alone.
  auto bench = BenchFor({Entry(1, list_value, {.bits = Bits{4, 8}, .rowsOf = list})});
  bench.db[list].SetRowCount(2);
  bench.db[list_value].SetValue(0xFF, 0);
  bench.db[list_value].SetValue(0xFF, 1);
  EXPECT_EQ(bench.Packed(1), "F0 F0");
}

TEST(Map, TheLastEntryThatWritesSetsTheSize) {
  const auto writesNothing = [](const Conversion& /*c*/) {};
  const auto overruns = [](const Conversion& c) { c.item.Append(0x010203, 3); };
  auto bench = BenchFor({
      Entry(1, first, {.size = 2}),
      Entry(1, second, {.size = 4, .pack = writesNothing}),
      Entry(2, first, {.size = 2}),
      Entry(2, second, {.gate = From({2, 0})}),
      Entry(3, first, {.gate = From({2, 0})}),
      Entry(4, first, {.size = 2, .pack = overruns}),
      Entry(5, first, {.use = Use::UnpackedOnly}),
  });
  bench.db[first].SetValue(0x1234);
  EXPECT_EQ(bench.Packed(1), "12 34");
  EXPECT_EQ(bench.Packed(2), "12");
  EXPECT_EQ(bench.Packed(2, {1, 0}), "12 34");
  EXPECT_EQ(bench.Packed(3, {1, 0}), "");
  EXPECT_EQ(bench.Packed(4), "01 02");
  EXPECT_EQ(bench.Packed(5), "no such item");
}

TEST(Map, AClosedGateLeavesWhatAnEarlierItemGave) {
  auto bench = BenchFor({Entry(1, power), Entry(2, power, {.unpackGate = From({2, 0})})});
  bench.Unpack({{1, "01"}, {2, "00"}}, {1, 0});
  EXPECT_TRUE(bench.db[power].IsOn());
}

TEST(Map, ItemsOfTheWrongSizeAreReported) {
  auto bench = BenchFor({Entry(1, first, {.size = 2}), Entry(2, second, {.unpack = [](const Conversion& /*c*/) {}})});
  bench.Unpack({{1, "01 02 03 04 05"}, {2, "01 02"}});
  EXPECT_EQ(bench.TakeMessages(), "ERROR! Cannot map more than 1 values");
  EXPECT_EQ(bench.db[first].GetValue(), 0x0102);
  bench.Unpack({{1, "01"}});
  EXPECT_EQ(bench.TakeMessages(), "ERROR! GetData index 1 out of bounds, index should be no greater than 0");

  auto sizeless = BenchFor({Entry(1, first, {.size = 0})});
  sizeless.Unpack({{1, "01"}});
  EXPECT_EQ(sizeless.TakeMessages(), "ERROR! Size in mapList is 0  - Item 1 not read");
}

TEST(Map, ATableGetsAsManyRowsAsItsItemOrItsCountByteHolds) {
  auto bench = BenchFor({Entry(1, list_value, {.size = 2, .rowsOf = list})});
  bench.Unpack({{1, "00 01 00 02"}});
  EXPECT_EQ(bench.db[list].GetRowCount(), 2);
  bench.Unpack({{1, "00 01 00 02 00 03 00 04"}});
  EXPECT_EQ(bench.Packed(1), "00 01 00 02 00 03");

  auto counted = BenchFor({Entry(1, list_value, {.rowsOf = list, .countFrom = CountByte{2, 1}})});
  counted.Unpack({{1, "07 08 09"}, {2, "00 02"}});
  EXPECT_EQ(counted.Packed(1), "07 08");
  counted.Unpack({{1, "07"}});
  EXPECT_EQ(counted.TakeMessages(), "ERROR! Item does not exist, cannot Read Size From Item no 2");
}

TEST(Map, TextsAreCodedAsTheirEntrySays) {
  const struct {
    TextCoding coding;
    std::string_view bytes;
    std::string_view readBack;
  } cases[] = {
      {TextCoding::NulEnded, "00 41 2E 31 00 00", "A.1"},
      {TextCoding::BlankPadded, "00 41 2E 31 20 00", "A.1 "},
      {TextCoding::DigitValues, "00 41 01 20 20 00", "A1  "},
  };
  for (const auto& [coding, bytes, readBack] : cases) {
    auto bench = BenchFor({Entry(1, name, {.size = 6, .text = {coding, 1, 4}})});
    bench.db[name].SetValue("A.1");
    EXPECT_EQ(bench.Packed(1), bytes);
    bench.Unpack({});
    EXPECT_EQ(bench.db[name].GetValue(), readBack);
  }

  auto bench = BenchFor({Entry(1, dialled, {.size = 2, .text = {TextCoding::PackedDigits}})});
  bench.db[dialled].SetValue("1*", 0);
  bench.db[dialled].SetValue("#x2", 1);
  EXPECT_EQ(bench.Packed(1), "1A FB 2F");
  bench.Unpack({});
  EXPECT_EQ(bench.db[dialled].GetValue(1), "#2");
  bench.db[dialled].SetValue("2", 1);
  EXPECT_EQ(bench.Packed(1), "1A F2 FF");

  auto digits = BenchFor({Entry(1, name, {.size = 6, .text = {TextCoding::DigitValues, 1, 4}})});
  digits.db[name].SetValue("9\\");
  EXPECT_EQ(digits.Packed(1), "00 09 5C 20 20 00");
  digits.Unpack({});
  EXPECT_EQ(digits.db[name].GetValue(), "9\\  ");

  auto narrow = BenchFor({Entry(1, name, {.size = 4, .text = {TextCoding::NulEnded, 1, 4}})});
  narrow.db[name].SetValue("ABCD");
  EXPECT_EQ(narrow.Packed(1), "00 41 42 00");
}

TEST(Map, CorruptDataAreRefusedWhole) {
  auto bench = BenchFor({Entry(1, first), Entry(1, second, {.unpack = [](const Conversion& c) {
                                                  c.db.EnablePageMenuItem(false, "Page");
                                                  throw CorruptData();
                                                }})});
  bench.db[first].SetValue(9);
  RI_LIST image;
  image.FindOrAdd(1).Overwrite(Bytes{1});
  EXPECT_EQ(bench.database.Take({"R", "0100"}, image, Operation::Read), Database::Outcome::Corrupt);
  EXPECT_EQ(bench.db[first].GetValue(), 9);
  EXPECT_TRUE(bench.db.IsPageEnabled("Page"));
  EXPECT_EQ(VersionsOf(bench.db).asRead, (Version{2, 0}));
}

}  // namespace
}  // namespace kpt
