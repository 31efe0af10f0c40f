// The list of the radio's systems, which the store follows entry by entry.
#pragma once

#include <cstdint>

#include "fields/callbacks.h"
#include "fields/field_id.h"

namespace kpt::k7185 {

std::int32_t SystemListSystemNumberDefault(FI_LIST& db);
Verdict SystemListSystemNumberChanged(FI_LIST& db, FieldEvent event);
Verdict SystemListSystemTypeChanged(FI_LIST& db, FieldEvent event);

// Refuses a new system or group number that another row of the column holds.
Verdict CheckNumberIsFree(FI_LIST& db, NumberId column);

}  // namespace kpt::k7185
