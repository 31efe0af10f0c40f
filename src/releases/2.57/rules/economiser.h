// In release 2.57 an economy timeout that is disabled has the shortest time, and not its default.
#pragma once

#include "fields/callbacks.h"

namespace kpt::r257 {

Verdict EconTimeoutWithIgnOnEnabledChanged(FI_LIST& db, FieldEvent event);
Verdict EconTimeoutWithIgnOffEnabledChanged(FI_LIST& db, FieldEvent event);

}  // namespace kpt::r257
