// What the radio is told of its band.
#pragma once

#include "database/item_map.h"

namespace kpt::k7150 {

// Item 128: the code of the radio type.
void RadioTypeUnpack(const Conversion& c);

// Item 113: the band constant.
void ManfCodeItem113Pack(const Conversion& c);

// Item 122: the three split frequencies in steps of 5 kHz (12.5 kHz for those types), then again in steps of 6.25 kHz.
// Each time a byte with the high bits of the counts, the first count's lowest, comes before their low 16 bits.
void ManfCodeItem122Pack(const Conversion& c);
// Where item 128 has left the radio type in doubt, the first split frequency decides it.
void ManfCodeUnpack(const Conversion& c);

}  // namespace kpt::k7150
