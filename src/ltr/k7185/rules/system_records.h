#pragma once

#include "database/item_map.h"

namespace kpt::k7185 {

// Item 7: for each system its system byte and its record, and at the end a 0. Frequencies are offsets from the base
// frequency, and all count in reference steps.
//
// A conventional system has one byte: bit 0 the spare flag, bit 1 the step flag. An LTR system has
//   1  the home channel
//   1  bit 0 area, 1 priority decode indicator (before 2.00 border offset), 2 spare flag, 3 lockout, 4 group scanning,
//      5 always set, 7 step flag
//   1  before 2.00: the priority decode indicator
//   6  the IDs
//   2  the duplex offset, as sign and magnitude
//   2  from 2.00: the second duplex offset
//   1  the number of repeaters that have a channel
//   3  a bit for each of them, from the top
// and for each such repeater
//   2  the receive frequency, with the top bit set for an interconnect repeater
//   2  from 2.01: its own duplex offset
//   1  from 2.00: bit 0 border offset, 1 it takes the second duplex offset, 7 step flag
void Item7Pack(const Conversion& c);
void Item7Unpack(const Conversion& c);

// Ten LTR systems with all their repeaters, and the closing 0.
inline constexpr int Item7Room = 10 * (17 + 20 * 5) + 1;

// When all items are in, lists the systems and shows the first. Throws CorruptData if the items left one incomplete.
void ShowUnpackedSystems(FI_LIST& db, Version asRead);

}  // namespace kpt::k7185
