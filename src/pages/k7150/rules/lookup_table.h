// The other fleets that can be called with five digits, and the access strings that show how.
#pragma once

#include "database/item_map.h"

namespace kpt::k7150 {

void EnableLookupTablePage(FI_LIST& db);
// An access string depends on its row's place, so all follow when rows come or go.
void UpdateLookupAccessStrings(FI_LIST& db);

Verdict LookupTableNumPrefChanged(FI_LIST& db, FieldEvent event);
Verdict LookupTableRowChanged(FI_LIST& db, FieldEvent event);
std::int32_t LookupTableHighestNumInFtMin(FI_LIST& db);
std::int32_t LookupTableHighestNumInFtMax(FI_LIST& db);

// Item 11, six bytes for each fleet: prefix, base ident, highest ident and flags. The oldest radios hold exactly two
// entries. It is unpacked after the dialling scheme.
void LookupTableNumPrefPack(const Conversion& c);
void LookupTableNumPrefUnpack(const Conversion& c);

}  // namespace kpt::k7150
