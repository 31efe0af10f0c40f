#include "pages/k7150/rules/trunked_channel_blocks.h"

#include <algorithm>

#include "fields/common_rules.h"
#include "pages/k7150/fields.h"
#include "pages/k7150/rules/frequencies.h"
#include "platform/text.h"

namespace kpt::k7150 {
namespace {

// The receiving or the transmitting half of the blocks.
struct Side {
  Direction direction;
  const char* name;
  NumberId frequency;
  NumberId spacing;

  FrequencyRange RangeOf(FI_LIST& db, int row) const {
    const std::int64_t start = db[frequency].GetValue(row);
    const std::int64_t stopChannel = db[trunkChanBlk_chanStop].GetValue(row);
    return {start, start + db[spacing].GetValue(row) * (stopChannel - db[trunkChanBlk_chanStart].GetValue(row))};
  }

  std::int32_t SpacingStep(FI_LIST& db) const {
    if (GetRadioType(db).IsCoarse()) return Step12k5;
    const std::int32_t first = CurrentValue(db, frequency);
    for (const int step : {Step6k25, Step5k}) {
      if (first % step == 0 && CurrentValue(db, spacing) % step == 0) return step;
    }
    return GetFineStep(first);
  }

  Verdict FrequencyChanged(FI_LIST& db, FieldEvent event) const {
    if (!IsEntry(event)) return Verdict::Accept;
    if (CheckChannelFrequency(db, direction, CurrentValue(db, frequency)) == Verdict::Refuse) return Verdict::Refuse;
    return CheckChannelBlockOverlap(db, db[trunkChanBlk].GetCurrentRow());
  }
};

constexpr Side Receiver{Direction::Receive, "receive", trunkChanBlk_rxFreq, trunkChanBlk_rxSpacing};
constexpr Side Transmitter{Direction::Transmit, "transmit", trunkChanBlk_txFreq, trunkChanBlk_txSpacing};

bool HoldsAnEnd(FrequencyRange range, FrequencyRange other) {
  const auto holds = [range](std::int64_t frequency) { return range.start <= frequency && frequency <= range.end; };
  return holds(other.start) || holds(other.end);
}

std::int32_t StartOf(FI_LIST& db, int row) {
  return row == 0 ? FirstChannel : Saturated(std::int64_t{db[trunkChanBlk_chanStop].GetValue(row - 1)} + 1);
}

void MoveNextStart(FI_LIST& db, std::int32_t stop) {
  const int next = db[trunkChanBlk].GetCurrentRow() + 1;
  if (next < db[trunkChanBlk].GetRowCount()) db[trunkChanBlk_chanStart].SetValue(std::min(stop, LastChannel) + 1, next);
}

}  // namespace

Verdict CheckTrunkedChannelBlocksPage(FI_LIST& db) {
  return CheckTableOnRaster(db, trunkChanBlk_rxFreq, trunkChanBlk_txFreq);
}

std::int32_t GetFirstBlockStartChannel(FI_LIST& db) { return db[trunkChanBlk_chanStart].GetValue(0); }

std::int32_t GetLastBlockStopChannel(FI_LIST& db) {
  return db[trunkChanBlk_chanStop].GetValue(db[trunkChanBlk].GetRowCount() - 1);
}

bool FrequencyRangesOverlap(FrequencyRange one, FrequencyRange other) {
  if (one.start == 0 || one.end == 0 || other.start == 0 || other.end == 0) return false;
  return HoldsAnEnd(one, other) || HoldsAnEnd(other, one);
}

Verdict CheckChannelBlockOverlap(FI_LIST& db, int row) {
  for (const Side& side : {Receiver, Transmitter}) {
    for (const int other : db[trunkChanBlk].Rows()) {
      if (other == row || !FrequencyRangesOverlap(side.RangeOf(db, row), side.RangeOf(db, other))) continue;
      return db.Refuse(Format(
          "ERROR! No frequency range defined by a %s block may overlap the frequency range of any other %s block.",
          side.name, side.name));
    }
  }
  return Verdict::Accept;
}

std::int32_t TrunkChanBlkChanStartDefault(FI_LIST& db) {
  return db[trunkChanBlk].GetRowCount() == 1 ? FirstChannel : StartOf(db, db[trunkChanBlk].GetNewRow());
}

std::int32_t TrunkChanBlkChanStartMin(FI_LIST& db) { return StartOf(db, db[trunkChanBlk].GetCurrentRow()); }

std::int32_t TrunkChanBlkChanStartMax(FI_LIST& db) {
  return db[trunkChanBlk].GetCurrentRow() == 0 ? LastChannel : TrunkChanBlkChanStartMin(db);
}

Verdict TrunkChanBlkChanStartChanged(FI_LIST& db, FieldEvent event) {
  return IsEntry(event) ? CheckChannelBlockOverlap(db, db[trunkChanBlk].GetCurrentRow()) : Verdict::Accept;
}

std::int32_t TrunkChanBlkChanStopMin(FI_LIST& db) { return CurrentValue(db, trunkChanBlk_chanStart); }

Verdict TrunkChanBlkChanStopChanged(FI_LIST& db, FieldEvent event) {
  MoveNextStart(db, CurrentValue(db, trunkChanBlk_chanStop));
  const Verdict verdict = TrunkChanBlkChanStartChanged(db, event);
  if (verdict == Verdict::Refuse) MoveNextStart(db, db[trunkChanBlk_chanStop].GetPreviousValue());
  return verdict;
}

Verdict TrunkChanBlkRxFreqChanged(FI_LIST& db, FieldEvent event) { return Receiver.FrequencyChanged(db, event); }
Verdict TrunkChanBlkTxFreqChanged(FI_LIST& db, FieldEvent event) { return Transmitter.FrequencyChanged(db, event); }
std::int32_t TrunkChanBlkRxSpacingStep(FI_LIST& db) { return Receiver.SpacingStep(db); }
std::int32_t TrunkChanBlkTxSpacingStep(FI_LIST& db) { return Transmitter.SpacingStep(db); }

}  // namespace kpt::k7150
