#pragma once

#include "fields/callbacks.h"

namespace kpt::r211 {

// For a database before 3.20, which holds no data parameters: shows the values with which such a radio works, and
// locks them until the defaults are next set.
void LockFixedDataParameters(FI_LIST& db);

}  // namespace kpt::r211
