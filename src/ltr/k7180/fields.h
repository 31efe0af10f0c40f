// The handles of the fields that the K7180 database has in place of the K7185's channel blocks.
#pragma once

#include "ltr/k7185/fields.h"

namespace kpt::k7180 {

// Channel Calculator
FIELD(NumberId, rxFreq);
FIELD(NumberId, txFreq);
FIELD(NumberId, fcc);

}  // namespace kpt::k7180
