// The radio's own addresses, among which there are always four groups.
#pragma once

#include "pages/k7150/rules/fleet.h"

namespace kpt::r211 {

inline constexpr int GroupCount = 4;

// Holds the field to an ANN number of that party, or "0", whichever dialling scheme is in use.
CheckRule AnnNumberCheck(TextId field, k7150::Party party);

// One row of item 3. The addresses that a short item lacks are 0.
void UnpackOneOfFourGroups(const Conversion& c);

}  // namespace kpt::r211
