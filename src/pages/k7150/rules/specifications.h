// The two networks for which a radio can hold a database, and the name of this one.
#pragma once

#include "fields/callbacks.h"

namespace kpt::k7150 {

Verdict DatabaseToProgramCheck(FI_LIST& db);
Verdict DatabaseToProgramChanged(FI_LIST& db, FieldEvent event);
Verdict NetworkNameChanged(FI_LIST& db, FieldEvent event);

}  // namespace kpt::k7150
