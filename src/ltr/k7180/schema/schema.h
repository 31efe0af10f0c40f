#pragma once

#include "fields/schema.h"

namespace kpt::k7180 {

// The fields of the K7180 database, as they differ from the K7185's.
Schema BuildDatabaseFields();

}  // namespace kpt::k7180
