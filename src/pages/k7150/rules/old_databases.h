// How a radio behaves whose database is too old to hold a setting, as values for the fields.
#pragma once

#include "database/item_map.h"

namespace kpt::k7150 {

// The databases of major version 1 hold no labels.
inline constexpr Gate NotMajorOne = UpTo({0, 99}) | From({2, 0});

// Takes the step for data that came from a version below `first`.
FixUp Before(Version first, Action step);

void AssumeOneNetwork(FI_LIST& db);
void AssumeFixedVoteNowMargin(FI_LIST& db);
void AssumeFixedHunting(FI_LIST& db);
void AssumeNoResetAfterError(FI_LIST& db);
void AssumeFixedDataProtocol(FI_LIST& db);
void AssumeShortDataMessages(FI_LIST& db);
void AssumeDualPortUim(FI_LIST& db);
void AssumeDefaultDtmfTimeout(FI_LIST& db);

}  // namespace kpt::k7150
