#pragma once

#include "database/item_map.h"

namespace kpt::k7185 {

// Item 9: the timers, two bytes each, in the units of their fields.
void Item9Pack(const Conversion& c);
void Item9Unpack(const Conversion& c);

}  // namespace kpt::k7185
