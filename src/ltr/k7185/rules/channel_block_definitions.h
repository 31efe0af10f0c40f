// The rules of the page that gives the channel numbers their frequencies.
#pragma once

#include <cstdint>

#include "fields/callbacks.h"

namespace kpt::k7185 {

Verdict ChannelSpacingChanged(FI_LIST& db, FieldEvent event);

std::int32_t ChannelBlocksChanStartDefault(FI_LIST& db);
std::int32_t ChannelBlocksChanStartMin(FI_LIST& db);
Verdict ChannelBlocksChanStartChanged(FI_LIST& db, FieldEvent event);

std::int32_t ChannelBlocksChanStopDefault(FI_LIST& db);
std::int32_t ChannelBlocksChanStopMin(FI_LIST& db);
std::int32_t ChannelBlocksChanStopMax(FI_LIST& db);
Verdict ChannelBlocksChanStopChanged(FI_LIST& db, FieldEvent event);

Verdict ChannelBlocksRxFreqChanged(FI_LIST& db, FieldEvent event);
Verdict ChannelBlocksTxFreqChanged(FI_LIST& db, FieldEvent event);
Verdict ChannelBlocksStopFreqChanged(FI_LIST& db, FieldEvent event);

// Another spacing or radio type can put any row off the raster or out of the band.
Verdict CheckChannelBlocks(FI_LIST& db);

// The last channel of the last block, which bounds the channels of repeaters and groups.
std::int32_t ChannelNumberMax(FI_LIST& db);

}  // namespace kpt::k7185
