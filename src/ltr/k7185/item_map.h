#pragma once

#include "database/item_map.h"
#include "ltr/k7185/fields.h"

namespace kpt::k7185 {

// Most items are wholly the work of their converters, yet an entry has to name a field. Unpacking an entry resets that
// field, so they all name the one that the last item holds.
inline constexpr ChoiceId Carrier = keypressConfTonesLevel;

// The layout of a K7185's database, on the link and in a data file.
ItemMap BuildMapList();

// The same without the channel blocks.
ItemMap BuildLineMapList();

}  // namespace kpt::k7185
