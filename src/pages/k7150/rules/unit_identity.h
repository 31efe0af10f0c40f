// The radio's own individual and group addresses, and the ranges of numbers that it may call.
#pragma once

#include "pages/k7150/fields.h"
#include "pages/k7150/rules/fleet.h"

namespace kpt::k7150 {

inline constexpr AddressFields OwnGroupAddresses{Party::Group, ownGpAdr_number, ownGpAdr_prefix, ownGpAdr_ident};

void EnableUnitIdentityPage(FI_LIST& db);

Verdict OwnIndNumChanged(FI_LIST& db, FieldEvent event);
Verdict OwnGpAdrNumberChanged(FI_LIST& db, FieldEvent event);
Verdict OwnGpAdrANNChanged(FI_LIST& db, FieldEvent event);
Verdict ANNownIndNumCheck(FI_LIST& db);
Verdict OwnGpAdrANNCheck(FI_LIST& db);

std::int32_t OwnIndNumMin(FI_LIST& db);
std::int32_t OwnIndNumMax(FI_LIST& db);
std::int32_t OwnGpAdrNumberMin(FI_LIST& db);
std::int32_t OwnGpAdrNumberMax(FI_LIST& db);
std::int32_t OwnGpAdrIdentMin(FI_LIST& db);
std::int32_t NumRngForIndCallsLowValMin(FI_LIST& db);
std::int32_t NumRngForIndCallsLowValMax(FI_LIST& db);
std::int32_t NumRngForIndCallsHighValMin(FI_LIST& db);
std::int32_t NumRngForIndCallsHighValMax(FI_LIST& db);
std::int32_t NumRngForGpCallsLowValMin(FI_LIST& db);
std::int32_t NumRngForGpCallsLowValMax(FI_LIST& db);
std::int32_t NumRngForGpCallsHighValMin(FI_LIST& db);
std::int32_t NumRngForGpCallsHighValMax(FI_LIST& db);

}  // namespace kpt::k7150
