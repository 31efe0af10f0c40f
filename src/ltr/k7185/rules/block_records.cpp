/*
 * Converts the channel block table to and from two radio items: a 9-byte record for each block,
 * and the last channel by itself. Unpacking must take the last channel first, because it waits in
 * the Unpacking state until the records are read. CloseBlocks then derives the other stops and the
 * stop frequencies.
 */
#include "ltr/k7185/rules/block_records.h"

#include <algorithm>

#include "ltr/k7185/fields.h"
#include "ltr/k7185/rules/channel_block_definitions.h"
#include "ltr/k7185/rules/channel_blocks.h"
#include "ltr/k7185/rules/unpacking.h"

namespace kpt::k7185 {
namespace {

constexpr int ChannelMask = 0x1FFF;
constexpr int CountTopBit = 16;
constexpr int TxTopBit = 4;
constexpr int RxTopBit = 5;
constexpr int StepBit = 7;

// Keeps 17 bits of the count. At a step of 6,250 Hz, 460,000,000 Hz counts 73,600: the low two
// bytes hold 8,064 and the top bit goes into the flags byte.
int CountOf(Hertz frequency, Hertz step) { return static_cast<int>(frequency / step & ((2 << CountTopBit) - 1)); }

void PackBlock(FI_LIST& db, RI_ITEM& item, const ChannelBlock& block) {
  const Hertz step = GetReferenceStep(db);
  const int rx = CountOf(block.start.rx + GetRadioTypeIfOffset(db), step);
  const int tx = CountOf(block.start.tx, step);
  item.Append(block.first & ChannelMask, 2);
  item.Append(rx, 2);
  item.Append(tx, 2);
  item.Append(block.spacing / step);
  item.Append(BitOf(tx, CountTopBit) << TxTopBit | BitOf(rx, CountTopBit) << RxTopBit | FlagOfStep(step) << StepBit);
  item.Append(0);
}

void UnpackBlock(FI_LIST& db, RI_ITEM& item, int row) {
  const int first = Read(item, 2);
  const int rxLow = Read(item, 2);
  const int txLow = Read(item, 2);
  const int spacingCount = Read(item);
  const int flags = Read(item);
  Skip(item, 1);

  // The step has to come from the record's own flag, since GetReferenceStep can depend on
  // channelSpacing, which is not set until the end of this function.
  const auto step = static_cast<std::int32_t>(StepOfFlag(db, BitOf(flags, StepBit)));
  const int rx = BitOf(flags, RxTopBit) << CountTopBit | rxLow;
  const int tx = BitOf(flags, TxTopBit) << CountTopBit | txLow;
  // An unset receive start of 0 is packed as the IF offset alone, so a count equal to that of the
  // offset reads back as 0.
  const bool rxIsSet = rx != CountOf(GetRadioTypeIfOffset(db), step);
  // Outside the page's bounds a spacing is still taken, for the validation to report; in steps of 0 no frequency
  // could be counted back into a channel.
  const std::int32_t spacing = spacingCount * step;
  Require(spacing != 0);

  db[channelBlocks_chanStart].SetValue(first, row);
  db[channelBlocks_rxFreq].SetValue(rxIsSet ? rx * step - GetRadioTypeIfOffset(db) : 0, row);
  db[channelBlocks_txFreq].SetValue(tx * step, row);
  // One field serves the whole table, so the last record read decides the spacing.
  db[channelSpacing].SetValue(spacing);
}

}  // namespace

void ChannelBlocksChanStopPack(const Conversion& c) {
  c.item.Append(ChannelNumberMax(c.db), 2);
  c.item.cursor = c.valueSize;
}

void ChannelBlocksChanStopUnpack(const Conversion& c) { c.db.State<Unpacking>().lastChannel = Read(c.item, 2); }

void ChannelBlocksChanStartPack(const Conversion& c) {
  for (const int row : c.db[channelBlocks].Rows()) PackBlock(c.db, c.item, GetBlock(c.db, row));
}

void ChannelBlocksChanStartUnpack(const Conversion& c) {
  FI_TABLE& table = c.db[channelBlocks];
  // What follows the last record that the table has room for is not read.
  const int count = std::min(c.item.GetSize() / BlockRecordSize, table.GetCapacity());
  // Left-over bytes count as a broken record only while the table has room for another: 20 bytes
  // make two records and a remainder of 2.
  const bool cutShort = count < table.GetCapacity() && c.item.GetSize() % BlockRecordSize != 0;
  const std::optional<int> lastChannel = c.db.State<Unpacking>().lastChannel;
  Require(!cutShort && lastChannel.has_value());

  table.SetRowCount(count);
  for (const int row : table.Rows()) UnpackBlock(c.db, c.item, row);
  c.db[channelBlocks_chanStop].SetValue(*lastChannel, count - 1);
  CloseBlocks(c.db);
}

}  // namespace kpt::k7185
