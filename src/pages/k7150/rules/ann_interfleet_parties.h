// The ANN numbers of the parties in other fleets that the radio may call.
#pragma once

#include "database/item_map.h"

namespace kpt::k7150 {

Verdict AnnInterfltCallStrsAnnCallStrCheck(FI_LIST& db);

// Item 139 or 148: eight entries of four bytes, a digit to each half-byte, high half first, filled up with 15.
void PackAnnInterfleetCallStrings(const Conversion& c);
void UnpackAnnInterfleetCallStrings(const Conversion& c);

}  // namespace kpt::k7150
