// The buttons that step through the systems, round the ends of the list. Both pages have the pair.
#pragma once

#include "fields/callbacks.h"

namespace kpt::k7185 {

Verdict NextSystemChanged(FI_LIST& db, FieldEvent event);
Verdict PreviousSystemChanged(FI_LIST& db, FieldEvent event);

}  // namespace kpt::k7185
