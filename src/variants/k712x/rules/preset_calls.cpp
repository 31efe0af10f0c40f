#include "variants/k712x/rules/preset_calls.h"

#include "fields/common_rules.h"
#include "pages/k7150/rules/call_strings.h"
#include "pages/k7150/rules/numbered_texts.h"
#include "platform/text.h"
#include "variants/k712x/fields.h"
#include "variants/k712x/rules/radio_model.h"

namespace kpt::k712x {
namespace {

constexpr int K7120Presets = 4;
constexpr int StringsBesidePresets = 3;

bool HasFixedRows(FI_LIST& db) { return GetModel(db) == Model::K7120; }

NumberedTexts PresetsOf(FI_LIST& db) {
  return {.numbers = presetCallStrings_accessNum,
          .texts = presetCallStrings_callStr,
          .first = 0,
          .count = HasFixedRows(db) ? K7120Presets : MostPresets};
}

void SetPresets(FI_LIST& db, const std::vector<std::string>& strings) {
  if (!HasFixedRows(db)) return PresetsOf(db).MakeRows(db, strings);
  db[presetCallStrings].SetRowCount(K7120Presets);
  for (const int row : db[presetCallStrings].Rows()) db[presetCallStrings_accessNum].SetValue(row, row);
  PresetsOf(db).FillRows(db, strings);
}

}  // namespace

void ResizePresetCallStrings(FI_LIST& db) {
  const NumberedTexts presets = PresetsOf(db);
  const bool fixed = HasFixedRows(db);
  if (fixed) SetPresets(db, presets.Collect(db));
  db[presetCallStrings].SetRowLimits(fixed ? presets.count : 0, presets.count);
  db[presetCallStrings_accessNum].SetLocked(fixed);
  db[maxNumOfStr].SetValue(presets.count);
  db[accessRange].SetValue(Format(" 0 - %d", presets.count - 1));
}

std::int32_t PresetCallStringsAccessNumDefault(FI_LIST& db) {
  return LowestFreeNumber(db, presetCallStrings_accessNum, 0);
}

Verdict PresetCallStringsAccessNumChanged(FI_LIST& db, FieldEvent event) {
  if (!IsEntry(event)) return Verdict::Accept;
  return CheckUnique(db, presetCallStrings_accessNum, "ERROR! This access number has already been used");
}

Verdict PresetCallStringsCallStrCheck(FI_LIST& db) {
  return CheckCallStringChars(db, presetCallStrings_callStr, "CALL STRINGS");
}

void PresetCallStringsCallStrPack(const Conversion& c) {
  std::vector<std::string> strings = PresetsOf(c.db).Collect(c.db);
  strings.insert(strings.begin(), c.db[despButtonCallStr].GetValue());
  strings.push_back(c.db[fcnButtonCallStr].GetValue());
  strings.push_back(c.db[ecrCallStr].GetValue());
  PackCallStrings(c.item, strings);
}

void PresetCallStringsCallStrUnpack(const Conversion& c) {
  const int presets = PresetsOf(c.db).count;
  const std::vector<std::string> strings = UnpackCallStrings(c.item, presets + StringsBesidePresets);
  c.db[despButtonCallStr].SetValueCut(strings.front());
  SetPresets(c.db, {strings.begin() + 1, strings.begin() + 1 + presets});
  c.db[fcnButtonCallStr].SetValueCut(strings[presets + 1]);
  c.db[ecrCallStr].SetValueCut(strings.back());
}

}  // namespace kpt::k712x
