#include "pages/k7150/rules/trunked_channel_blocks.h"

#include "pages/k7150/fields.h"
#include "pages/k7150/rules/bar_frequency.h"
#include "pages/k7150/schema/schema.h"

namespace kpt::k7150 {
namespace {

constexpr ChoiceValue BarAccessValues[] = {{"NONE", 0}, {"Lower", 1}, {"Higher", 2}};

}  // namespace

SchemaRows TrunkedChannelBlocksFields() {
  return {
      Table(trunkChanBlk, {.rows = {.initial = 1, .min = 1, .max = 30}}),
      Number(trunkChanBlk_chanStart, {.initial = TrunkChanBlkChanStartDefault,
                                      .min = TrunkChanBlkChanStartMin,
                                      .max = TrunkChanBlkChanStartMax,
                                      .changed = TrunkChanBlkChanStartChanged}),
      Number(trunkChanBlk_chanStop, {.initial = LastChannel,
                                     .min = TrunkChanBlkChanStopMin,
                                     .max = TrunkChanBlkChanStopMax,
                                     .changed = TrunkChanBlkChanStopChanged}),
      Number(trunkChanBlk_rxFreq, {.initial = 0,
                                   .min = TrunkChanBlkRxFreqMin,
                                   .max = TrunkChanBlkRxFreqMax,
                                   .scale = Megahertz,
                                   .changed = TrunkChanBlkRxFreqChanged}),
      Number(trunkChanBlk_rxSpacing, {.initial = 12500,
                                      .min = TrunkChanBlkRxSpacingMin,
                                      .max = TrunkChanBlkRxSpacingMax,
                                      .step = TrunkChanBlkRxSpacingStep,
                                      .scale = Kilohertz,
                                      .changed = TrunkChanBlkRxSpacingChanged}),
      Number(trunkChanBlk_txFreq, {.initial = 0,
                                   .min = TrunkChanBlkTxFreqMin,
                                   .max = TrunkChanBlkTxFreqMax,
                                   .scale = Megahertz,
                                   .changed = TrunkChanBlkTxFreqChanged}),
      Number(trunkChanBlk_txSpacing, {.initial = 12500,
                                      .min = TrunkChanBlkTxSpacingMin,
                                      .max = TrunkChanBlkTxSpacingMax,
                                      .step = TrunkChanBlkTxSpacingStep,
                                      .scale = Kilohertz,
                                      .changed = TrunkChanBlkTxSpacingChanged}),
      Button(trunkChanBlk_txPower, {.width = 4, .values = TxPowerValues}),
      Button(barAccess, {.width = 7, .values = BarAccessValues}),
      Number(barFrequency,
             {.initial = 0, .min = 0, .max = 1'310'000'000, .scale = Megahertz, .changed = BarFrequencyChanged}),
  };
}

}  // namespace kpt::k7150
