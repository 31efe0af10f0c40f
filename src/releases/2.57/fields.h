// The handles of release 2.57's fields: those of release 2.73, of which it spells one differently.
#pragma once

#include "pages/k7150/fields.h"

namespace kpt::r257 {

using namespace k7150;  // NOLINT(google-build-using-namespace): most fields are release 2.73's own

FIELD(ChoiceId, handsFreeInterface);

}  // namespace kpt::r257
