// Short data messages and the data protocol.
#pragma once

#include "database/item_map.h"

namespace kpt::k7150 {

Verdict SYNDCheck(FI_LIST& db);
Verdict SDMDespCallStrCheck(FI_LIST& db);

// Item 150, bit 0, from 3.21. At 3.20 the whole item is the data protocol's version number instead, in two bytes.
void StatusSDMIncomingCallTonePack(const Conversion& c);
void StatusSDMIncomingCallToneUnpack(const Conversion& c);

// A time that the entry's field holds in milliseconds, and the radio in a byte of tenths of a second.
void TenthsPack(const Conversion& c);
void TenthsUnpack(const Conversion& c);

}  // namespace kpt::k7150
