// Roaming came to the models in steps, and with 5.00 to all of them.
#pragma once

#include "database/item_map.h"

namespace kpt::k712x {

// Item 19.
void NtIdentCodeNetopidPack(const Conversion& c);

// Item 161, bit 0.
void MultipleRegistrationPack(const Conversion& c);
void MultipleRegistrationUnpack(const Conversion& c);

}  // namespace kpt::k712x
