#pragma once

#include "database/item_map.h"

namespace kpt::k7150 {

// The layout of a K7150's database, on the link and in a data file.
ItemMap BuildMapList();

}  // namespace kpt::k7150
