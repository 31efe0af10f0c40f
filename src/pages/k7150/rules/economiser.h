// The two timeouts after which the radio saves power, one with the ignition on and one with it off.
#pragma once

#include "database/item_map.h"

namespace kpt::k7150 {

void EnableEconomiserPage(FI_LIST& db);

Verdict EconTimeoutWithIgnOnEnabledChanged(FI_LIST& db, FieldEvent event);
Verdict EconTimeoutWithIgnOffEnabledChanged(FI_LIST& db, FieldEvent event);
std::int32_t EconTimeoutWithIgnOnMinTimeMax(FI_LIST& db);
std::int32_t EconTimeoutWithIgnOffMinTimeMax(FI_LIST& db);
std::int32_t EconTimeoutWithIgnOnSecTimeMin(FI_LIST& db);
std::int32_t EconTimeoutWithIgnOffSecTimeMin(FI_LIST& db);

// Item 116: each timeout in seconds, in two bytes, the one for ignition on first.
void EconTimeoutWithIgnOnHrTimePack(const Conversion& c);
void EconTimeoutWithIgnOnHrTimeUnpack(const Conversion& c);
void EconTimeoutWithIgnOffHrTimePack(const Conversion& c);
void EconTimeoutWithIgnOffHrTimeUnpack(const Conversion& c);

// Item 120, bit 1: the switch for ignition on. In older radios it is the only switch, and serves both timeouts.
void EconTimeoutWithIgnOnEnabledPack(const Conversion& c);
void EconTimeoutWithIgnOnEnabledUnpack(const Conversion& c);

// Item 161: the switch for ignition off, and three switches of other pages that came with it in 5.02.
void EconTimeoutWithIgnOffEnabledPack(const Conversion& c);
void EconTimeoutWithIgnOffEnabledUnpack(const Conversion& c);

}  // namespace kpt::k7150
