// The fleets of individuals and of groups that the radio belongs to.
#pragma once

#include "database/item_map.h"

namespace kpt::k7150 {

void EnableOwnFleetIdentityPage(FI_LIST& db);

Verdict FtNumPrefChanged(FI_LIST& db, FieldEvent event);
// Giving up the group fleet clears every group number.
Verdict FtGpNumChanged(FI_LIST& db, FieldEvent event);
std::int32_t HighIndNumInFtMin(FI_LIST& db);
std::int32_t HighIndNumInFtMax(FI_LIST& db);
std::int32_t FtGpNumMin(FI_LIST& db);
std::int32_t FtGpNumMax(FI_LIST& db);
std::int32_t HighGpNumInFtMin(FI_LIST& db);
std::int32_t HighGpNumInFtMax(FI_LIST& db);

// Under ANN, all these items are packed from the radio's own ANN numbers and not from the page.

// Item 1: the MPT1327 prefix.
void FtNumPrefPack(const Conversion& c);
void FtNumPrefUnpack(const Conversion& c);

// Items 4 and 5: the base idents of the individuals and of the groups.
void FtIndNumPack(const Conversion& c);
void FtIndNumUnpack(const Conversion& c);
void FtGpNumPack(const Conversion& c);
void FtGpNumUnpack(const Conversion& c);

// Items 6 and 7: 1 where the numbers have two digits.
void HighIndNumInFtItem6Pack(const Conversion& c);
void HighIndNumInFtItem6Unpack(const Conversion& c);
void HighGpNumInFtItem7Pack(const Conversion& c);
void HighGpNumInFtItem7Unpack(const Conversion& c);

// Items 8 and 9: the highest idents. They are unpacked after items 4 to 7.
void HighIndNumInFtItem8Pack(const Conversion& c);
void HighIndNumInFtItem8Unpack(const Conversion& c);
void HighGpNumInFtItem9Pack(const Conversion& c);
void UnpackHighestGroupNumber(const Conversion& c);
// Also gives the number to the first own group and to the top of the group call range, should their items be missing.
void HighGpNumInFtItem9Unpack(const Conversion& c);

}  // namespace kpt::k7150
