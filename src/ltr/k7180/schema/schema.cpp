/*
 * Derives the K7180's fields from the K7185's finished schema by editing it: the channel plan is
 * exchanged, some rows are replaced or given other rules and limits, the channel block rows go out
 * and the calculator's three come in. Whatever is not touched here follows the K7185.
 */
#include "ltr/k7180/schema/schema.h"

#include "ltr/k7180/fields.h"
#include "ltr/k7180/rules/channel_calculator.h"
#include "ltr/k7180/rules/channel_plan.h"
#include "ltr/k7185/rules/band_plans.h"
#include "ltr/k7185/rules/group_data.h"
#include "ltr/k7185/rules/system_store.h"
#include "ltr/k7185/schema/schema.h"

namespace kpt::k7180 {
namespace {

using namespace k7185;  // NOLINT(google-build-using-namespace): the K7180 shares most of the K7185's fields and rules

constexpr ChoiceValue RadioTypeValues[] = {
    {"K7180-3XX (136-174 MHz)", 35}, {"K7180-4XX (217-220 MHz)", 36}, {"K7180-5XX (400-470 MHz)", 37},
    {"K7180-6XX (450-520 MHz)", 38}, {"K7180-8XX (800-870 MHz)", 40},
};
constexpr ChoiceValue ConfigurationValues[] = {{"Not Set", 0}, {"K7180", 20}};

// In Hz, above the 870 MHz where the highest band ends, and small enough for the 32-bit values
// that the calculator stores.
constexpr std::int32_t HighestCalculatorFrequency = 900'000'000;

// Leaving the UHF bands does not set the polarity back.
Verdict RadioTypeChanged(FI_LIST& db, FieldEvent /*event*/) {
  // Without the HasChanged test, confirming the same UHF type again would overwrite a polarity
  // chosen by hand.
  if (db[radioType].HasChanged() && IsUhf(db)) db[codewordPolarity].SetValueByStr("Inverted");
  return Verdict::Accept;
}

}  // namespace

Schema BuildDatabaseFields() {
  // The qualifier is needed: the plain name would find this function itself and recurse without
  // end.
  Schema schema = k7185::BuildDatabaseFields();
  schema.traits = k7180::MakeChannelPlan();

  schema.rows.Replace({
      Choice(
          radioType,
          {.width = 23, .values = RadioTypeValues, .initial = "K7180-8XX (800-870 MHz)", .changed = RadioTypeChanged}),
      Choice(configuration, {.width = 7, .values = ConfigurationValues}),
      Text(groupData_encodeID, {.length = 6, .check = CheckEncodeID}),
  });
  schema[groupData_decodeID].changed = [](FI_LIST& db, FieldEvent /*event*/) { return CheckDecodeID(db); };
  // With no channel blocks to define others, the band plan's last channel is the limit for
  // conventional, repeater and calculator channels alike.
  schema[groupData_convChannel].max = LastBandChannel;
  for (const RepeaterFields& repeater : RepeaterColumns) schema[repeater.channel].max = LastBandChannel;

  // The block table leaves together with its six columns and the spacing. Shared K7185 code that
  // runs on this database must not use these handles.
  schema.rows.Remove({channelSpacing, channelBlocks, channelBlocks_chanStart, channelBlocks_chanStop,
                      channelBlocks_rxFreq, channelBlocks_txFreq, channelBlocks_rxStopFreq, channelBlocks_txStopFreq});
  schema.rows.Append({
      Number(rxFreq, {.max = HighestCalculatorFrequency, .scale = Megahertz, .changed = RxFreqChanged}),
      Number(txFreq, {.max = HighestCalculatorFrequency, .scale = Megahertz, .changed = TxFreqChanged}),
      Number(fcc, {.max = LastBandChannel, .changed = FccChanged}),
  });
  return schema;
}

}  // namespace kpt::k7180
