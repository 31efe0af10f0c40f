// Where the models' fleets and own numbers differ from the K7150's. The K7123 dials only two digits within a fleet.
#pragma once

#include "database/item_map.h"

namespace kpt::k712x {

std::int32_t HighIndNumInFtMin(FI_LIST& db);
std::int32_t HighIndNumInFtMax(FI_LIST& db);
std::int32_t HighGpNumInFtMin(FI_LIST& db);
std::int32_t HighGpNumInFtMax(FI_LIST& db);
// On a K7120 a new highest number opens the range for group calls to the whole fleet.
Verdict HighGpNumInFtChanged(FI_LIST& db, FieldEvent event);

// These refuse without a message.
Verdict ANNownIndNumCheck(FI_LIST& db);
Verdict OwnGpAdrANNCheck(FI_LIST& db);

// Item 138: four bytes, the first of which is the numbering model in 3.01 and 3.02. The K7123 and the K7125 are sent
// it blank in every other version 3.
void AnnNumModelItem138Pack(const Conversion& c);

}  // namespace kpt::k712x
