#include "pages/k7150/rules/conventional_channels.h"

#include "pages/k7150/fields.h"
#include "pages/k7150/schema/schema.h"

namespace kpt::k7150 {
namespace {

constexpr ChoiceValue SiglngValues[] = {{"Off", 0}, {"On", 1}};

}  // namespace

SchemaRows ConventionalChannelsFields() {
  return {
      Choice(hookswitchMon, {.width = 13, .values = EnabledDisabled}),
      Choice(txInhibitOnBusy, {.width = 13, .values = EnabledDisabled}),
      Choice(accessConvenchannel, {.width = 13, .values = EnabledDisabled}),
      Table(convChan, {.rows = {.initial = 0, .min = 0, .max = 10}, .mayInsert = IsAccessNumberFree}),
      Number(convChan_accessNum, {.initial = ConvChanAccessNumDefault,
                                  .min = FirstAccessNumber,
                                  .max = ConvChanAccessNumMax,
                                  .changed = ConvChanAccessNumChanged}),
      Number(convChan_rxFreq, {.initial = 0,
                               .min = ConvChanRxFreqMin,
                               .max = ConvChanRxFreqMax,
                               .scale = Megahertz,
                               .changed = ConvChanRxFreqChanged}),
      Number(convChan_txFreq, {.initial = 0,
                               .min = ConvChanTxFreqMin,
                               .max = ConvChanTxFreqMax,
                               .scale = Megahertz,
                               .changed = ConvChanTxFreqChanged}),
      Button(convChan_txPower, {.width = 4, .values = TxPowerValues}),
      Button(convChan_siglng, {.width = 3, .values = SiglngValues}),
  };
}

}  // namespace kpt::k7150
