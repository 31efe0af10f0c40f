// The frequency that parts the receive band in two, one half of which the radio can be barred from.
#pragma once

#include "database/item_map.h"

namespace kpt::k7150 {

Verdict BarFrequencyChanged(FI_LIST& db, FieldEvent event);

// Item 162, written only at the highest access level. The frequency is given twice, in steps of 6.25 and of 5 kHz, or
// of twice those for the 12.5 kHz types: bytes 0 and 1, and 2 and 3, hold the low 16 bits of each count. Byte 4 has
// their bits 16 and 17 in bits 0 to 3, accessConvenchannel in bit 5 and barAccess in bits 6 and 7.
void BarFrequencyPack(const Conversion& c);
void BarFrequencyUnpack(const Conversion& c);

}  // namespace kpt::k7150
