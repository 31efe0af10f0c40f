// The radio's type and the numbers by which the factory knows it.
#pragma once

#include "database/item_map.h"

namespace kpt::k7185 {

Verdict RadioTypeChanged(FI_LIST& db, FieldEvent event);
Verdict ChassisSrlNumChanged(FI_LIST& db, FieldEvent event);
Verdict CbsnCheck(FI_LIST& db);

// Item 1, byte 3: the sum of the CBSN's three bytes.
void CbsnCheckBytePack(const Conversion& c);

// Item 5: the characters lie in bytes 10 to 17.
void ChassisSrlNumUnpack(const Conversion& c);

}  // namespace kpt::k7185
