/*
 * Works out channels, frequencies and duplex offsets from the rows of the channel block table. The
 * lookups take a snapshot of the rows as ChannelBlock values and search it in row order, so the
 * earlier of two equally good blocks wins. UpdateStopFrequencies and CloseBlocks write derived
 * columns back, and must run after the values they derive from are set.
 */
#include "ltr/k7185/rules/channel_blocks.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "ltr/k7185/fields.h"

namespace kpt::k7185 {
namespace {

std::vector<ChannelBlock> GetBlocks(FI_LIST& db) {
  std::vector<ChannelBlock> blocks;
  for (const int row : db[channelBlocks].Rows()) blocks.push_back(GetBlock(db, row));
  return blocks;
}

// The field holds 32 bits, while a distant or reversed stop channel can push the sum out of range:
// 3,000,000,000 becomes 2,147,483,647, and a negative sum becomes 0.
std::int32_t Saturated(Hertz frequency) {
  return static_cast<std::int32_t>(std::clamp<Hertz>(frequency, 0, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// Checks neither the range nor whether the starts are set: channel 5 of an unset block from 1, at
// 12,500 Hz spacing, gives 50,000 Hz.
Frequencies ChannelBlock::FrequenciesOf(int channel) const {
  const Hertz distance = spacing * (channel - first);
  return {start.rx + distance, start.tx + distance};
}

Frequencies ChannelBlock::GetStop() const {
  const auto [rx, tx] = FrequenciesOf(last);
  return {start.rx == 0 ? 0 : rx, start.tx == 0 ? 0 : tx};
}

ChannelBlock GetBlock(FI_LIST& db, int row) {
  return {
      .first = db[channelBlocks_chanStart].GetValue(row),
      .last = db[channelBlocks_chanStop].GetValue(row),
      .start = {db[channelBlocks_rxFreq].GetValue(row), db[channelBlocks_txFreq].GetValue(row)},
      .spacing = db[channelSpacing].GetValue(),
  };
}

Frequencies BlockChannelToFrequency(FI_LIST& db, int channel) {
  for (const ChannelBlock& block : GetBlocks(db)) {
    if (block.first <= channel && channel <= block.last) return block.FrequenciesOf(channel);
  }
  return {};
}

// Blocks from 1 and from 101 may both start at 460,000,000 Hz with different transmit starts. A
// match of both frequencies returns at once; failing that, as when tx is unknown, the first
// receive match is the answer. 0 can stand for none because channels count from 1.
int BlockFrequencyToChannel(FI_LIST& db, Frequencies frequencies) {
  int firstFound = 0;
  for (const ChannelBlock& block : GetBlocks(db)) {
    if (!block.Receives(frequencies.rx)) continue;
    const int channel = block.first + static_cast<int>((frequencies.rx - block.start.rx) / block.spacing);
    if (block.FrequenciesOf(channel).tx == frequencies.tx) return channel;
    if (firstFound == 0) firstFound = channel;
  }
  return firstFound;
}

Hertz BlockDuplexOffset(FI_LIST& db, Hertz rx) {
  const std::vector<ChannelBlock> blocks = GetBlocks(db);
  const auto reachesAbove = [rx](const ChannelBlock& block) {
    const Frequencies top = block.FrequenciesOf(block.last);
    return block.first <= block.last && std::max(top.rx, top.tx) > rx;
  };
  auto found = std::ranges::find_if(blocks, [rx](const ChannelBlock& block) { return block.Receives(rx); });
  if (found == blocks.end()) found = std::ranges::find_if(blocks, reachesAbove);
  return found == blocks.end() ? 0 : found->start.GetDuplexOffset();
}

void UpdateStopFrequencies(FI_LIST& db) {
  for (const int row : db[channelBlocks].Rows()) {
    const auto [rx, tx] = GetBlock(db, row).GetStop();
    db[channelBlocks_rxStopFreq].SetValue(Saturated(rx), row);
    db[channelBlocks_txStopFreq].SetValue(Saturated(tx), row);
  }
}

// Starts of 1, 101 and 201 give the first two rows stops of 100 and 200. The last stop is left
// alone, so the caller must set it beforehand.
void CloseBlocks(FI_LIST& db) {
  for (const int row : Indexes(1, db[channelBlocks].GetRowCount())) {
    db[channelBlocks_chanStop].SetValue(db[channelBlocks_chanStart].GetValue(row) - 1, row - 1);
  }
  UpdateStopFrequencies(db);
}

}  // namespace kpt::k7185
