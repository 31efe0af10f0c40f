// The systems that the radio may acquire, and the sites that it prefers among them.
#pragma once

#include "database/item_map.h"

namespace kpt::k7150 {

Verdict AcqAuthrnTypeCheck(FI_LIST& db);
std::int32_t AcqAuthrnCodeMax(FI_LIST& db);
std::int32_t NddPrefDataFldLenMax(FI_LIST& db);
std::int32_t NddPrefDataValueMax(FI_LIST& db);
std::int32_t HomeZoneMax(FI_LIST& db);

// Item 16: two bytes to a row, with a bit for the type above 13 bits of code. A pair without a type ends the list.
void AcqAuthrnCodePack(const Conversion& c);
void AcqAuthrnCodeUnpack(const Conversion& c);

// Item 59: three bytes to a row, the value in two, then priority and field length in a half each. A last byte of 0 ends
// the list.
void NddPrefDataFldLenPack(const Conversion& c);
void NddPrefDataFldLenUnpack(const Conversion& c);

}  // namespace kpt::k7150
