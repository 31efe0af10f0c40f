#pragma once

#include "fields/schema.h"

namespace kpt::r257 {

// The fields of release 2.57, as differences from those of release 2.73.
Schema BuildDatabaseFields();

}  // namespace kpt::r257
