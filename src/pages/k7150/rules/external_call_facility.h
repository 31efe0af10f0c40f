// The call that an external switch sets off, and its silent form, the SOS call.
#pragma once

#include "database/item_map.h"

namespace kpt::k7150 {

void EnableExternalCallFacilityPage(FI_LIST& db);

Verdict EcrCallStrChanged(FI_LIST& db, FieldEvent event);
Verdict SosCallsChanged(FI_LIST& db, FieldEvent event);

// A limit of 0 means none, and clears both times. Any other must hold the two together.
std::int32_t SosCallTimeLimitMin(FI_LIST& db);
Verdict SosCallTimeLimitChanged(FI_LIST& db, FieldEvent event);
Verdict CheckSosCallTimeLimit(FI_LIST& db, FieldEvent event);  // The second half alone.
Verdict SosTxTimeChanged(FI_LIST& db, FieldEvent event);
Verdict SosRxTimeChanged(FI_LIST& db, FieldEvent event);

}  // namespace kpt::k7150
