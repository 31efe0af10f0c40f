#include "variants/k712x/rules/radio_model.h"

#include <utility>

#include "fields/common_rules.h"
#include "pages/k7150/rules/own_fleet_parameters.h"
#include "variants/k712x/fields.h"
#include "variants/k712x/rules/preset_calls.h"

namespace kpt::k712x {
namespace {

// All but Specifications, where the model is chosen, and the two that go by the option boards.
constexpr std::string_view PagesOfAModel[] = {
    "Unit - Identity",
    "Unit - Acquisition Data",
    "Unit - Preset Calls",
    "Unit - Conventional Channels",
    "Unit - Economiser",
    "Unit - External Call Facility",
    "Unit - Alert Parameters",
    "Unit - Miscellaneous Controls",
    "Unit - Diagnostics",
    "Own Fleet Identity",
    "Own Fleet Parameters",
    "Network - Identity",
    "Network - Parameters",
    "Network - Hunt Parameters",
    "Network - Trunked Channel Blocks",
};

// Only the K7125 can queue calls or be a despatcher.
void LimitDespatching(FI_LIST& db) {
  const bool able = GetModel(db) == Model::K7125;
  SetLocked(db, {callQueuing, radioIsADesp}, !able);
  if (able) return;
  db[callQueuing].SetValueByStr("None");
  db[radioIsADesp].SetValueByStr("Disabled");
}

}  // namespace

Model GetModel(FI_LIST& db) { return static_cast<Model>(db[radioModel].GetValue()); }

void ApplyModelSettings(FI_LIST& db) {
  const bool chosen = GetModel(db) != Model::NotSet;
  for (const std::string_view title : PagesOfAModel) db.EnablePageMenuItem(chosen, title);
  SetLocked(db, {maxNumOfStr, accessRange}, true);
  if (!chosen) return;
  ApplyDiallingSchemeLocks(db);
  ResizePresetCallStrings(db);
  LimitDespatching(db);
}

Verdict RadioModelChanged(FI_LIST& db, FieldEvent event) {
  if (!IsEntry(event)) return Verdict::Accept;
  const int presetsBefore = db[maxNumOfStr].GetValue();
  ApplyModelSettings(db);
  if (db[maxNumOfStr].GetValue() == MostPresets && presetsBefore != MostPresets) db[presetCallStrings].SetRowCount(0);
  return Verdict::Accept;
}

bool ModelGate::IsOpen(FI_LIST& db) const {
  const std::optional<Gate> gate = GetModel(db) == Model::K7120 ? k7120 : others;
  return gate && gate->IsOpen(VersionsOf(db).current);
}

Converter ModelGate::Guard(Converter converter) const {
  return [gate = *this, converter = std::move(converter)](const Conversion& c) {
    if (gate.IsOpen(c.db)) converter(c);
  };
}

}  // namespace kpt::k712x
