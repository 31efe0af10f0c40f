// What the rows of the Channel Block Definitions table make of channels and frequencies.
#pragma once

#include "ltr/k7185/rules/channel_plan.h"

namespace kpt::k7185 {

// A run of channels, one channel spacing apart. A start frequency of 0 is not set.
struct ChannelBlock {
  int first;
  int last;
  Frequencies start;
  Hertz spacing;

  Frequencies FrequenciesOf(int channel) const;
  // Those of the last channel, or 0 where the start is not set.
  Frequencies GetStop() const;
  bool Receives(Hertz rx) const { return start.rx != 0 && start.rx <= rx && rx <= GetStop().rx; }
};

ChannelBlock GetBlock(FI_LIST& db, int row);

// Where no block holds the channel or the frequency, these give 0.
Frequencies BlockChannelToFrequency(FI_LIST& db, int channel);
// Of blocks that share the receive frequency, one with the same transmit frequency goes first.
int BlockFrequencyToChannel(FI_LIST& db, Frequencies frequencies);
// That of the block which receives on the frequency, or else of the first that reaches above it.
Hertz BlockDuplexOffset(FI_LIST& db, Hertz rx);

void UpdateStopFrequencies(FI_LIST& db);
// The radio knows only where blocks start, so each must end where the next begins.
void CloseBlocks(FI_LIST& db);

}  // namespace kpt::k7185
