// The external alert, which knows no status calls, and the function button, which has two more functions.
#pragma once

#include "database/item_map.h"

namespace kpt::k712x {

void EnableAlertParametersPage(FI_LIST& db);
Verdict ExtAlertChanged(FI_LIST& db, FieldEvent event);
Verdict AlertOnAllCallsChanged(FI_LIST& db, FieldEvent event);
void AlertOnAllCallsUnpack(const Conversion& c);

Verdict FcnButtonFcnChanged(FI_LIST& db, FieldEvent event);

}  // namespace kpt::k712x
