// How the radio hunts for a control channel, and on which of the trunked channels.
#pragma once

#include "database/item_map.h"
#include "pages/k7150/rules/trunked_channel_blocks.h"

namespace kpt::k7150 {

void EnableHuntParametersPage(FI_LIST& db);
Verdict RevalHuntChanged(FI_LIST& db, FieldEvent event);
Verdict VoteNowAdviceEnabledChanged(FI_LIST& db, FieldEvent event);

inline constexpr std::int32_t RevalSmplIntvlMinMin = 0;
std::int32_t RevalSmplIntvlMinMax(FI_LIST& db);
std::int32_t RevalSmplIntvlSecMin(FI_LIST& db);
std::int32_t RevalSmplIntvlSecMax(FI_LIST& db);

inline constexpr std::int32_t ThMin = 1;
inline constexpr std::int32_t ThMax = 100;

inline constexpr auto NormHuntChanChanMin = GetFirstBlockStartChannel;
inline constexpr auto NormHuntChanChanMax = GetLastBlockStopChannel;
std::int32_t NonApplChanNumFromMin(FI_LIST& db);
inline constexpr auto NonApplChanNumFromMax = GetLastBlockStopChannel;
std::int32_t NonApplChanNumToMin(FI_LIST& db);
inline constexpr auto NonApplChanNumToMax = GetLastBlockStopChannel;

// Item 124: the sampling interval in control channel slots, or 0 for no background hunt.
void RevalHuntPack(const Conversion& c);
void RevalHuntUnpack(const Conversion& c);

// Item 21: two bytes to a channel, the top bit set for a time-shared one; zeros end the list. Item 22: its length.
void NormHuntChanChanItem21Pack(const Conversion& c);
void NormHuntChanChanUnpack(const Conversion& c);
void NormHuntChanChanItem22Pack(const Conversion& c);

// Item 25: the first and the last channel of each block, in two bytes each; a channel 0 ends the list.
void NonApplChanNumFromPack(const Conversion& c);
void NonApplChanNumFromUnpack(const Conversion& c);

}  // namespace kpt::k7150
