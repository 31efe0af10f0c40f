// The channel blocks in the radio.
#pragma once

#include "database/item_map.h"

namespace kpt::k7185 {

inline constexpr int BlockRecordSize = 9;

// Item 15: the last channel of the last block in two bytes, then zeros.
void ChannelBlocksChanStopPack(const Conversion& c);
void ChannelBlocksChanStopUnpack(const Conversion& c);

// Item 14, a record to each block. Frequencies are counts of the reference step, 17 bits wide.
//   0-1  the first channel, in 13 bits
//   2-3  the receiver's oscillator, which lies the IF offset away from the receive frequency
//   4-5  the transmit frequency
//   6    the channel spacing
//   7    bit 4: the top bit of bytes 4-5; bit 5: that of bytes 2-3; bit 7: the step flag
//   8    0
void ChannelBlocksChanStartPack(const Conversion& c);
void ChannelBlocksChanStartUnpack(const Conversion& c);

}  // namespace kpt::k7185
