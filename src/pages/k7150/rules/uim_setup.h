// The serial ports of the user interface module.
#pragma once

#include "database/item_map.h"

namespace kpt::k7150 {

Verdict XOnChanged(FI_LIST& db, FieldEvent event);
Verdict XOffChanged(FI_LIST& db, FieldEvent event);
std::string XOffDefault(FI_LIST& db);

// Item 150 has two bytes up to 3.20 and one from 3.21. The type is bit 1 of the first.
void UIMTypeUnpack(const Conversion& c);

}  // namespace kpt::k7150
