#pragma once

#include <vector>

#include "database/item_map.h"

namespace kpt::k712x {

// How a radio behaves whose database is too old to hold a setting, and the pages that its boards open.
std::vector<FixUp> MakeFixUps();

}  // namespace kpt::k712x
