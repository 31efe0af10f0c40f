// The four option boards of release 2.57, which are never tested against each other.
#pragma once

#include "database/item_map.h"

namespace kpt::r257 {

Verdict Map27InterfaceChanged(FI_LIST& db, FieldEvent event);
Verdict UIMTypeChanged(FI_LIST& db, FieldEvent event);

// Item 129, which has no bit for a scrambler.
void HandsfreeInterfacePack(const Conversion& c);
void HandsfreeInterfaceUnpack(const Conversion& c);

}  // namespace kpt::r257
