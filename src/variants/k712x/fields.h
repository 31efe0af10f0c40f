// The handles of the K712X database's fields: most of the K7150's, and six of its own.
#pragma once

#include "pages/k7150/fields.h"

namespace kpt::k712x {

using namespace k7150;  // NOLINT(google-build-using-namespace): most fields are the K7150's

// Specifications
FIELD(ChoiceId, radioModel);

// Unit - Preset Calls
FIELD(NumberId, maxNumOfStr);
FIELD(TextId, accessRange);
FIELD(TableId, presetCallStrings);
FIELD(NumberId, presetCallStrings_accessNum);
FIELD(TextId, presetCallStrings_callStr);

}  // namespace kpt::k712x
