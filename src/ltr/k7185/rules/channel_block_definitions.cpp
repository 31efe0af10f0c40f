/*
 * Checks and completes the entries of the channel block table. An accepted start, stop or spacing
 * leads to UpdateStopFrequencies, which recomputes the derived columns, and a new stop channel
 * also moves the start of the next block. The rules of the table's columns judge the current row,
 * whereas CheckChannelBlocks walks the rows and repeats the frequency checks on each until one
 * fails.
 */
#include "ltr/k7185/rules/channel_block_definitions.h"

#include <algorithm>

#include "fields/common_rules.h"
#include "ltr/k7185/fields.h"
#include "ltr/k7185/rules/band_plans.h"
#include "ltr/k7185/rules/channel_blocks.h"
#include "platform/text.h"

namespace kpt::k7185 {
namespace {

constexpr std::string_view NotEnterable = "ERROR! This field is non enterable field";

// The receive or the transmit half of a block.
struct Direction {
  const char* name;
  Hertz Frequencies::*frequency;

  // A start of 0, which means not set, passes as a multiple of the step, and passes CheckBand
  // because GetStop gives 0 for it.
  Verdict CheckRaster(FI_LIST& db, int row) const {
    if (GetBlock(db, row).start.*frequency % GetReferenceStep(db) == 0) return Verdict::Accept;
    return db.Refuse("ERROR! Frequency entered has to be the mutiple of the currentreference frequence.");
  }

  Verdict CheckBand(FI_LIST& db, int row) const {
    if (GetBlock(db, row).GetStop().*frequency <= GetRadioTypeMaxFrequency(db)) return Verdict::Accept;
    return db.Refuse(
        Format("ERROR! Channel has reached its highest limit,Please Either Change %s or Channel Stop", name));
  }

  Verdict Check(FI_LIST& db, int row) const {
    return CheckRaster(db, row) == Verdict::Refuse ? Verdict::Refuse : CheckBand(db, row);
  }

  Verdict Changed(FI_LIST& db, FieldEvent event) const {
    const int row = db[channelBlocks].GetCurrentRow();
    // Only an entry is held to the raster. The band limit is checked on other events too, since it
    // also depends on the stop channel and the spacing.
    const Verdict verdict = IsEntry(event) ? Check(db, row) : CheckBand(db, row);
    if (verdict == Verdict::Accept) UpdateStopFrequencies(db);
    return verdict;
  }
};

constexpr Direction Receive{"Rx", &Frequencies::rx};
constexpr Direction Transmit{"Tx", &Frequencies::tx};

}  // namespace

Verdict ChannelSpacingChanged(FI_LIST& db, FieldEvent /*event*/) {
  const std::int32_t spacing = db[channelSpacing].GetValue();
  if (spacing != 10'000 && spacing != 12'500) return db.Refuse("ERROR! The channel spacing is either 10k or 12.5k");
  UpdateStopFrequencies(db);
  return Verdict::Accept;
}

// The first block starts at 1. A further one continues from the stop of the row that is current at
// the call: 1202 after a stop of 1201.
std::int32_t ChannelBlocksChanStartDefault(FI_LIST& db) {
  return db[channelBlocks].GetRowCount() == 1 ? 1 : CurrentValue(db, channelBlocks_chanStop) + 1;
}

std::int32_t ChannelBlocksChanStartMin(FI_LIST& db) { return db[channelBlocks].GetCurrentRow() == 0 ? 1 : 0; }

Verdict ChannelBlocksChanStartChanged(FI_LIST& db, FieldEvent event) {
  // Below the first row the start follows from the previous block's stop, so both selecting the
  // field and changing its value are refused there.
  const bool entered = event == FieldEvent::Select || db[channelBlocks_chanStart].HasChanged();
  if (entered && db[channelBlocks].GetCurrentRow() != 0) return db.Refuse(NotEnterable);
  UpdateStopFrequencies(db);
  return Verdict::Accept;
}

std::int32_t ChannelBlocksChanStopDefault(FI_LIST& db) { return LastBandChannel(db); }
std::int32_t ChannelBlocksChanStopMin(FI_LIST& db) { return CurrentValue(db, channelBlocks_chanStart); }

// Gives the channel at which the higher of the two starts reaches the band limit. From channel 1
// at 460,000,000 Hz, with a limit of 470,000,000 and a spacing of 12,500, that is 1 + 800 = 801.
// With neither start set, the band plan's last channel is the bound.
std::int32_t ChannelBlocksChanStopMax(FI_LIST& db) {
  const ChannelBlock block = GetBlock(db, db[channelBlocks].GetCurrentRow());
  const Hertz higherStart = std::max(block.start.rx, block.start.tx);
  if (higherStart == 0) return LastBandChannel(db);
  return block.first + static_cast<std::int32_t>((GetRadioTypeMaxFrequency(db) - higherStart) / block.spacing);
}

Verdict ChannelBlocksChanStopChanged(FI_LIST& db, FieldEvent /*event*/) {
  const int nextRow = db[channelBlocks].GetCurrentRow() + 1;
  if (nextRow < db[channelBlocks].GetRowCount()) {
    db[channelBlocks_chanStart].SetValue(CurrentValue(db, channelBlocks_chanStop) + 1, nextRow);
  }
  UpdateStopFrequencies(db);
  return Verdict::Accept;
}

Verdict ChannelBlocksRxFreqChanged(FI_LIST& db, FieldEvent event) { return Receive.Changed(db, event); }
Verdict ChannelBlocksTxFreqChanged(FI_LIST& db, FieldEvent event) { return Transmit.Changed(db, event); }

Verdict ChannelBlocksStopFreqChanged(FI_LIST& db, FieldEvent event) {
  return event == FieldEvent::Select ? db.Refuse(NotEnterable) : Verdict::Accept;
}

Verdict CheckChannelBlocks(FI_LIST& db) {
  for (const int row : db[channelBlocks].Rows()) {
    for (const Direction& direction : {Receive, Transmit}) {
      if (direction.Check(db, row) == Verdict::Refuse) return Verdict::Refuse;
    }
  }
  return Verdict::Accept;
}

// Reads the last row, so it relies on a table that is not empty and whose blocks ascend.
std::int32_t ChannelNumberMax(FI_LIST& db) {
  return db[channelBlocks_chanStop].GetValue(db[channelBlocks].GetRowCount() - 1);
}

}  // namespace kpt::k7185
