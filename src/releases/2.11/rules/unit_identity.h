// The radio's own addresses, among which there are always four groups.
#pragma once

#include "database/item_map.h"

namespace kpt::r211 {

inline constexpr int GroupCount = 4;

// Holds the field to the ANN number of a group, or "0".
CheckRule CheckAnnGroupNumberField(TextId field);

// One row of item 3. The addresses that a short item lacks are 0.
void UnpackOneOfFourGroups(const Conversion& c);

}  // namespace kpt::r211
