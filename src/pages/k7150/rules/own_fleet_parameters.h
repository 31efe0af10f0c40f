// The dialling scheme, the two prime addresses and the call time limits.
#pragma once

#include "database/item_map.h"

namespace kpt::k7150 {

void EnableOwnFleetParametersPage(FI_LIST& db);

// The identities are entered either as ANN numbers or as fleets and in-fleet numbers. This locks the form not in use.
void ApplyDiallingSchemeLocks(FI_LIST& db);

Verdict DiallingSchemeChanged(FI_LIST& db, FieldEvent event);
Verdict PrimeEmergAdrNumberChanged(FI_LIST& db, FieldEvent event);
std::int32_t PrimeDespNumMin(FI_LIST& db);
std::int32_t PrimeDespNumMax(FI_LIST& db);
std::int32_t PrimeEmergAdrNumberMin(FI_LIST& db);
std::int32_t PrimeEmergAdrNumberMax(FI_LIST& db);
std::int32_t PrimeEmergAdrIdentMin(FI_LIST& db);
std::int32_t DefCallTimeLimitMin(FI_LIST& db);
std::int32_t DefCallTimeLimitMax(FI_LIST& db);
std::int32_t DefCallTimeLimitStep(FI_LIST& db);
std::int32_t DefEmergCallTimeLimitMin(FI_LIST& db);
std::int32_t DefEmergCallTimeLimitMax(FI_LIST& db);
std::int32_t DefEmergCallTimeLimitStep(FI_LIST& db);

// Item 13: the despatcher's ident, or 0. Item 15: a prefix and an ident. Both are unpacked after the own fleet.
void PrimeDespNumPack(const Conversion& c);
void PrimeDespNumUnpack(const Conversion& c);
void PrimeEmergAdrNumberPack(const Conversion& c);
void PrimeEmergAdrNumberUnpack(const Conversion& c);

// Item 130: the scheme's code. A radio before 3.00 does not know ANN, and is given MPT1343.
void DiallingSchemePack(const Conversion& c);
void DiallingSchemeUnpack(const Conversion& c);

}  // namespace kpt::k7150
