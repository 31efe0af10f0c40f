#include "ltr/k7185/rules/channel_block_definitions.h"

#include "ltr/k7185/fields.h"
#include "ltr/k7185/rules/channel_blocks.h"
#include "ltr/k7185/rules/radio_types.h"
#include "ltr/k7185/schema/schema.h"

namespace kpt::k7185 {

SchemaRows ChannelBlockDefinitionsFields() {
  const NumberSpec stopFrequency{
      .max = GetRadioTypeMaxFrequency, .scale = Megahertz, .changed = ChannelBlocksStopFreqChanged};
  return {
      Number(channelSpacing, {.initial = 12'500,
                              .min = 10'000,
                              .max = 25'000,
                              .step = 2'500,
                              .scale = Kilohertz,
                              .changed = ChannelSpacingChanged}),
      Table(channelBlocks, {.rows = {.initial = 1, .min = 1, .max = 100}, .rowsChanged = CloseBlocks}),
      Number(channelBlocks_chanStart, {.initial = ChannelBlocksChanStartDefault,
                                       .min = ChannelBlocksChanStartMin,
                                       .max = 5000,
                                       .changed = ChannelBlocksChanStartChanged}),
      Number(channelBlocks_chanStop, {.initial = ChannelBlocksChanStopDefault,
                                      .min = ChannelBlocksChanStopMin,
                                      .max = ChannelBlocksChanStopMax,
                                      .changed = ChannelBlocksChanStopChanged}),
      Number(channelBlocks_rxFreq, {.min = GetRadioTypeMinFrequency,
                                    .max = GetRadioTypeMaxFrequency,
                                    .scale = Megahertz,
                                    .changed = ChannelBlocksRxFreqChanged}),
      Number(channelBlocks_txFreq, {.min = GetRadioTypeMinFrequency,
                                    .max = GetRadioTypeMaxFrequency,
                                    .scale = Megahertz,
                                    .changed = ChannelBlocksTxFreqChanged}),
      Number(channelBlocks_rxStopFreq, stopFrequency),
      Number(channelBlocks_txStopFreq, stopFrequency),
  };
}

}  // namespace kpt::k7185
