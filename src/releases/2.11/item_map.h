#pragma once

#include "database/item_map.h"

namespace kpt::r211 {

// The layout of a K7150's database up to version 3.20, on the link and in a data file.
ItemMap BuildMapList();

}  // namespace kpt::r211
