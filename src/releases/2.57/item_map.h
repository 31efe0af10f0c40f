#pragma once

#include "database/item_map.h"

namespace kpt::r257 {

// The layout of release 2.57's database, as differences from that of release 2.73.
ItemMap BuildMapList();

}  // namespace kpt::r257
