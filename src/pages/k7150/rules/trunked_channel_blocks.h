// The blocks that map the network's channel numbers onto frequencies. Each begins where the one before it ends.
#pragma once

#include "fields/callbacks.h"
#include "pages/k7150/rules/radio_type.h"

namespace kpt::k7150 {

inline constexpr std::int32_t FirstChannel = 1;
inline constexpr std::int32_t LastChannel = 1023;

Verdict CheckTrunkedChannelBlocksPage(FI_LIST& db);

std::int32_t GetFirstBlockStartChannel(FI_LIST& db);
std::int32_t GetLastBlockStopChannel(FI_LIST& db);

// Both ends belong to a range.
struct FrequencyRange {
  std::int64_t start;
  std::int64_t end;
};

// A range with an end that is 0 is not set yet, and overlaps nothing.
bool FrequencyRangesOverlap(FrequencyRange one, FrequencyRange other);
Verdict CheckChannelBlockOverlap(FI_LIST& db, int row);

std::int32_t TrunkChanBlkChanStartDefault(FI_LIST& db);
std::int32_t TrunkChanBlkChanStartMin(FI_LIST& db);
std::int32_t TrunkChanBlkChanStartMax(FI_LIST& db);
Verdict TrunkChanBlkChanStartChanged(FI_LIST& db, FieldEvent event);

std::int32_t TrunkChanBlkChanStopMin(FI_LIST& db);
inline constexpr std::int32_t TrunkChanBlkChanStopMax = LastChannel;
Verdict TrunkChanBlkChanStopChanged(FI_LIST& db, FieldEvent event);

inline constexpr auto TrunkChanBlkRxFreqMin = GetRadioTypeMinFrequency;
inline constexpr auto TrunkChanBlkRxFreqMax = GetRadioTypeMaxFrequency;
inline constexpr auto TrunkChanBlkTxFreqMin = GetRadioTypeMinFrequency;
inline constexpr auto TrunkChanBlkTxFreqMax = GetRadioTypeMaxFrequency;
Verdict TrunkChanBlkRxFreqChanged(FI_LIST& db, FieldEvent event);
Verdict TrunkChanBlkTxFreqChanged(FI_LIST& db, FieldEvent event);

inline constexpr std::int32_t TrunkChanBlkRxSpacingMin = 1;
inline constexpr std::int32_t TrunkChanBlkRxSpacingMax = 100'000;
inline constexpr std::int32_t TrunkChanBlkTxSpacingMin = TrunkChanBlkRxSpacingMin;
inline constexpr std::int32_t TrunkChanBlkTxSpacingMax = TrunkChanBlkRxSpacingMax;
std::int32_t TrunkChanBlkRxSpacingStep(FI_LIST& db);
std::int32_t TrunkChanBlkTxSpacingStep(FI_LIST& db);
inline constexpr auto TrunkChanBlkRxSpacingChanged = TrunkChanBlkChanStartChanged;
inline constexpr auto TrunkChanBlkTxSpacingChanged = TrunkChanBlkChanStartChanged;

}  // namespace kpt::k7150
