/*
 * Supplies the K7185's functions for turning channels into frequencies and back. They decide
 * through UsesBlocks at the time of the call: from version BlocksInRadio on, the channel blocks
 * give both frequencies; before it, the band plan gives the receive frequency and the blocks just
 * the duplex offset. ComputeBaseFrequency follows the same split.
 */
#include "ltr/k7185/rules/channel_plan.h"

#include <algorithm>
#include <limits>

#include "ltr/k7185/fields.h"
#include "ltr/k7185/rules/band_plans.h"
#include "ltr/k7185/rules/channel_blocks.h"
#include "ltr/k7185/rules/system_store.h"
#include "ltr/k7185/rules/versions.h"

namespace kpt::k7185 {
namespace {

constexpr Hertz BaseRaster = 50'000;

bool UsesBlocks(FI_LIST& db) { return VersionsOf(db).current >= BlocksInRadio; }

// The band plans lie on a 12.5 kHz raster, which only the larger step counts exactly.
Hertz StepOfSpacing(FI_LIST& db) {
  return StepOfFlag(db, !UsesBlocks(db) || db[channelSpacing].GetValue() % ReferenceStep6k25(db) == 0);
}

Frequencies FrequenciesOf(FI_LIST& db, int channel) {
  if (UsesBlocks(db)) return BlockChannelToFrequency(db, channel);
  const Hertz rx = BandChannelToFrequency(db, channel);
  // A channel outside the plan must stay at 0 for both, since adding the offset would make up a
  // transmit frequency.
  return rx == 0 ? Frequencies{} : Frequencies{rx, rx + BlockDuplexOffset(db, rx)};
}

int ChannelOf(FI_LIST& db, Frequencies frequencies) {
  return UsesBlocks(db) ? BlockFrequencyToChannel(db, frequencies) : BandFrequencyToChannel(db, frequencies.rx);
}

std::array<Hertz, 2> DuplexOffsetsOf(FI_LIST& db, Hertz rx) {
  const Hertz offset = BlockDuplexOffset(db, rx);
  return {offset, UsesBlocks(db) ? 0 : offset};
}

// Reads the store rather than the page, so the current system has to be saved first. With no
// channels stored it gives the largest int, which lies in no run of a band plan and so leads to a
// base of 0.
int LowestChannel(FI_LIST& db) {
  int lowest = std::numeric_limits<int>::max();
  for (const SYSTEM_RECORD& system : StoreOf(db).systems) {
    for (const int channel : system.GetChannels()) lowest = std::min(lowest, channel);
  }
  return lowest;
}

}  // namespace

ChannelPlan MakeChannelPlan() {
  return {
      .referenceStep = StepOfSpacing,
      .channelToFrequency = FrequenciesOf,
      .frequencyToChannel = ChannelOf,
      .systemDuplexOffsets = DuplexOffsetsOf,
      .takesSecondOffset = [](Hertz /*rx*/) { return false; },
      .recordsNameStep = true,
      .repeaterCountIsLimit = false,
  };
}

bool HasFrequencies(FI_LIST& db, int channel) {
  const auto [rx, tx] = ChannelToFrequency(db, channel);
  return std::min(rx, tx) >= GetRadioTypeMinFrequency(db);
}

Hertz ComputeBaseFrequency(FI_LIST& db) {
  if (UsesBlocks(db)) return GetRadioTypeMinFrequency(db);
  const auto [rx, tx] = ChannelToFrequency(db, LowestChannel(db));
  // Rounds down to the raster: 450,062,500 Hz gives 9,001 * 50,000 = 450,050,000.
  return std::min(rx, tx) / BaseRaster * BaseRaster;
}

}  // namespace kpt::k7185
