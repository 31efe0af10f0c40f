#pragma once

#include "database/item_map.h"

namespace kpt::k7185 {

// Item 8: for each system its system byte, the number of its groups, and their records. That of an LTR group has
//   1  the group number
//   2  the decode ID and the encode ID
//   1  bit 0 external alert, 1 interconnect, 2 talk-around, 3 transpond, 4 call indicator, 5 transmit inhibit
// and that of a conventional group
//   1  the group number
//   4  the receive and the transmit frequency, in reference steps from the base frequency
//   2  the codes to decode and to encode; the top bit of the first tells that both are DCS
//   1  bit 0 border offset, 1 transmit inhibit, 2 external alert, 3 talk-around, 4 and 5 the two codes are inverted,
//      6 always set
//   1  bit 0 call indicator, 2 the radio is in repeater mode, 7 step flag
void Item8Pack(const Conversion& c);
void Item8Unpack(const Conversion& c);

// Item 11: for each system its system byte, the number of its groups, and a bit for each that is scanned, from the top.
void Item11Pack(const Conversion& c);
void Item11Unpack(const Conversion& c);

}  // namespace kpt::k7185
