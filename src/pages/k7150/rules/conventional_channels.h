// The channels outside the trunked network, which the user selects by their access numbers.
#pragma once

#include "fields/callbacks.h"
#include "pages/k7150/rules/radio_type.h"

namespace kpt::k7150 {

inline constexpr int FirstAccessNumber = 101;

Verdict CheckConventionalChannelsPage(FI_LIST& db);

bool IsAccessNumberFree(FI_LIST& db);
std::int32_t ConvChanAccessNumDefault(FI_LIST& db);
std::int32_t ConvChanAccessNumMax(FI_LIST& db);
Verdict ConvChanAccessNumChanged(FI_LIST& db, FieldEvent event);

inline constexpr auto ConvChanRxFreqMin = GetRadioTypeMinFrequency;
inline constexpr auto ConvChanRxFreqMax = GetRadioTypeMaxFrequency;
inline constexpr auto ConvChanTxFreqMin = GetRadioTypeMinFrequency;
inline constexpr auto ConvChanTxFreqMax = GetRadioTypeMaxFrequency;
Verdict ConvChanRxFreqChanged(FI_LIST& db, FieldEvent event);
Verdict ConvChanTxFreqChanged(FI_LIST& db, FieldEvent event);

}  // namespace kpt::k7150
