#pragma once

#include "fields/schema.h"

namespace kpt::k712x {

// The fields of the K712X database, as they differ from the K7150's.
Schema BuildDatabaseFields();

}  // namespace kpt::k712x
