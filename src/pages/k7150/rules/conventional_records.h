// Item 110: one record for each row that the table convChan has room for, in the order of the access numbers.
//
//   0, 1  the receiver's local oscillator, in steps
//   2, 3  the transmit frequency, in steps
//   4     bits 7 to 4 as in SynthesiserBytes; bit 3 high power; bit 2 the receive frequency is near a clock harmonic;
//         bit 1 signalling; bit 0 not in use
//   5     only with long counts, as in SynthesiserBytes
#pragma once

#include "database/item_map.h"

namespace kpt::k7150 {

int GetConvChannelAreaSize(FI_LIST& db);

// These carry the whole table.
void ConvChanRxFreqPack(const Conversion& c);
void ConvChanRxFreqUnpack(const Conversion& c);

}  // namespace kpt::k7150
