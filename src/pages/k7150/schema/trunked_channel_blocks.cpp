#include "pages/k7150/fields.h"
#include "pages/k7150/schema/schema.h"

namespace kpt::k7150 {
namespace {

constexpr ChoiceValue TxPowerValues[] = {{"High", 1}, {"Low", 0}};
constexpr ChoiceValue BarAccessValues[] = {{"NONE", 0}, {"Lower", 1}, {"Higher", 2}};

}  // namespace

SchemaRows TrunkedChannelBlocksFields() {
  return {
      Table(trunkChanBlk, {.rows = {.initial = 1, .min = 1, .max = 30}}),
      Number(trunkChanBlk_chanStart, {}),
      Number(trunkChanBlk_chanStop, {.initial = 1023}),
      Number(trunkChanBlk_rxFreq, {.initial = 0, .scale = Megahertz}),
      Number(trunkChanBlk_rxSpacing, {.initial = 12500, .scale = Kilohertz}),
      Number(trunkChanBlk_txFreq, {.initial = 0, .scale = Megahertz}),
      Number(trunkChanBlk_txSpacing, {.initial = 12500, .scale = Kilohertz}),
      Button(trunkChanBlk_txPower, {.width = 4, .values = TxPowerValues}),
      Button(barAccess, {.width = 7, .values = BarAccessValues}),
      Number(barFrequency, {.initial = 0, .min = 0, .max = 1'310'000'000, .scale = Megahertz}),
  };
}

}  // namespace kpt::k7150
