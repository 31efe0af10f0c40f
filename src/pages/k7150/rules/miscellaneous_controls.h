// The function button, the power-up message and other small settings of the control head.
#pragma once

#include "database/item_map.h"

namespace kpt::k7150 {

void EnableMiscellaneousControlsPage(FI_LIST& db);

Verdict FcnButtonFcnChanged(FI_LIST& db, FieldEvent event);
Verdict FcnButtonCallStrCheck(FI_LIST& db);
Verdict PwrUpMsgChanged(FI_LIST& db, FieldEvent event);

// Item 106: every bit is set but the one that Reset After Error has from 4.00.
void ManfCodeItem106Pack(const Conversion& c);

// Item 150, bit 2 of the first byte.
void SuppressAllSoundTonesUnpack(const Conversion& c);

}  // namespace kpt::k7150
