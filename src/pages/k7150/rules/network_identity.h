// How the radio knows its network. A national network has a short identity code and long fields, a regional one the
// reverse.
#pragma once

#include "database/item_map.h"
#include "pages/k7150/rules/hex_text.h"

namespace kpt::k7150 {

// A national network has only one identity code.
void LimitIdentityCodes(FI_LIST& db);
Verdict NtTypeChanged(FI_LIST& db, FieldEvent event);
Verdict SYNCCheck(FI_LIST& db);

std::int32_t NtIdentCodeNetopidMax(FI_LIST& db);
std::int32_t GetNetworkFieldLengthMax(FI_LIST& db);
inline constexpr auto AreaFldLenMax = GetNetworkFieldLengthMax;
inline constexpr auto ZoneFldLenMax = GetNetworkFieldLengthMax;
std::int32_t SilFldLenMin(FI_LIST& db);
std::int32_t SilFldLenMax(FI_LIST& db);

// Item 19: a byte to a code, with the network type in bit 7 of the first. Some versions take only that one.
void PackIdentityCodes(const Conversion& c, bool takesSeveral);
void NtIdentCodeNetopidPack(const Conversion& c);
void NtIdentCodeNetopidUnpack(const Conversion& c);

// Item 142.
inline constexpr auto SYNCPack = HexTextPack;
inline constexpr auto SYNCUnpack = HexTextUnpack;

// Item 161, bit 0. A version that lacks the switch has multiple registration enabled.
void UnpackMultipleRegistration(const Conversion& c, bool hasSwitch);
void MultipleRegistrationUnpack(const Conversion& c);

}  // namespace kpt::k7150
