// The rules for the numbers and IDs of the current system's groups.
#pragma once

#include <cstdint>

#include "fields/callbacks.h"

namespace kpt::k7185 {

std::int32_t GroupDataGroupNumberDefault(FI_LIST& db);
Verdict GroupDataGroupNumberChanged(FI_LIST& db, FieldEvent event);

// Refuses while all systems together have more groups than the radio can hold.
Verdict GroupDataDecodeIDCheck(FI_LIST& db);
Verdict GroupDataDecodeIDChanged(FI_LIST& db, FieldEvent event);
Verdict GroupDataEncodeIDChanged(FI_LIST& db, FieldEvent event);

// These judge the ID of the current row by the type of the system, and normalise a conventional one.
Verdict CheckDecodeID(FI_LIST& db);
Verdict CheckEncodeID(FI_LIST& db);

}  // namespace kpt::k7185
