// Items 23, 24 and 101: the first and the last trunked channel, and a record of 9, 10 or 13 bytes for each block.
//
//   0, 1    the start channel, in ten bits; the stop channel follows from the next record, or from item 24
//   2, 3    the receiver's local oscillator, in steps
//   4, 5    the transmit frequency, in steps
//   6, 7    the receive and the transmit spacing, in steps
//   8       bits 7 to 4 as in SynthesiserBytes; bit 3 high power; bit 0 the last block
//   9       as in SynthesiserBytes; bits 3 and 2 are bits 17 and 16 of the receive frequency in steps
//   10, 11  the low 16 bits of the receive frequency in steps
//   12      bit 7 the receive step is 5 kHz; below it the receive spacing in steps
//
// Early records keep all 16 bits of the start channel, lack the receive frequency, have 0 for an oscillator that is
// not set, use the step of 12.5 kHz only where byte 9 can flag it, and are read by their flags alone.
#pragma once

#include "database/item_map.h"

namespace kpt::k7150 {

int GetChannelBlockRecordSize(FI_LIST& db);
int GetChannelStep(FI_LIST& db, std::int32_t frequency, std::int32_t spacing);

void TrunkChanBlkChanStartItem23Pack(const Conversion& c);

// Unpacking leaves the last channel in the first row, where the unpacker of item 101 takes it up.
void TrunkChanBlkChanStopPack(const Conversion& c);
void TrunkChanBlkChanStopUnpack(const Conversion& c);

// These carry the whole table.
void TrunkChanBlkChanStartItem101Pack(const Conversion& c);
void TrunkChanBlkChanStartUnpack(const Conversion& c);

}  // namespace kpt::k7150
