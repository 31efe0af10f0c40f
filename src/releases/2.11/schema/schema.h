#pragma once

#include "fields/schema.h"

namespace kpt::r211 {

// The fields of release 2.11, as differences from those of release 2.73.
Schema BuildDatabaseFields();

}  // namespace kpt::r211
