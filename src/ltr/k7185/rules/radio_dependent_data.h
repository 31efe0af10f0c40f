// The settings that hold for the radio as a whole.
#pragma once

#include "database/item_map.h"

namespace kpt::k7185 {

// Item 6. Each frequency is given twice, counted in the smaller reference step and then in the larger.
//   0      the radio type
//   1      the number of systems
//   2-7    the base frequency plus the IF offset, signed, in three bytes
//   8-11   the IF offset, as sign and magnitude, in two bytes
//   12-29  the three split points, in three bytes each
//   30     the band constant
//   31     0
//   32-33  switches; bit 0 of byte 33 marks the 800 MHz band
//   34-36  the numbers of transmit codewords, turn-off codewords and handshakes
// It comes before the items of the systems: packing it completes the store, and unpacking it empties the store.
void Item6Pack(const Conversion& c);
void Item6Unpack(const Conversion& c);

// Item 10: two zeros, and the actions of the two function keys.
void Item10Pack(const Conversion& c);
void Item10Unpack(const Conversion& c);

// Item 12: zeros.
void Item12Pack(const Conversion& c);

// Item 13: the level of the confidence tones, and the hookswitch monitor.
void Item13Pack(const Conversion& c);
void Item13Unpack(const Conversion& c);

}  // namespace kpt::k7185
