#include "pages/k7150/rules/preset_calls.h"

#include "fields/common_rules.h"
#include "pages/k7150/fields.h"
#include "pages/k7150/rules/call_strings.h"
#include "pages/k7150/rules/labels.h"
#include "pages/k7150/rules/numbered_texts.h"

namespace kpt::k7150 {
namespace {

constexpr int Presets = 100;
constexpr NumberedTexts CallStrings{.numbers = presetNum_num, .texts = presetNum_callStr, .first = 0, .count = Presets};
constexpr NumberedTexts Labels{.numbers = presetNum_num, .texts = presetNum_label, .first = 0, .count = Presets};

constexpr std::string_view LabelCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -";

}  // namespace

Verdict DespButtonCallStrCheck(FI_LIST& db) {
  return CheckCallStringChars(db, despButtonCallStr, "DESP BUTTON CALL STRING");
}

std::int32_t PresetNumNumDefault(FI_LIST& db) { return LowestFreeNumber(db, presetNum_num, CallStrings.first); }

Verdict PresetNumNumChanged(FI_LIST& db, FieldEvent event) {
  if (!IsEntry(event)) return Verdict::Accept;
  return CheckUnique(db, presetNum_num, "ERROR! Invalid Number - it has already been used");
}

Verdict PresetNumLabelCheck(FI_LIST& db) {
  MakeUpperCase(db, presetNum_label);
  const Verdict verdict = CheckCharacters(db, presetNum_label, LabelCharacters,
                                          "ERROR! The preset call string label entered contains invalid characters.");
  if (verdict == Verdict::Refuse || CurrentValue(db, presetNum_label).empty() || !IsLabelTaken(db, presetNum_label)) {
    return verdict;
  }
  return db.Refuse("ERROR! The preset call string label entered has already been used by another call string number.");
}

Verdict PresetNumCallStrCheck(FI_LIST& db) { return CheckCallStringChars(db, presetNum_callStr, "CALL STRINGS"); }

void PresetNumCallStrPack(const Conversion& c) { PackCallStrings(c.item, CallStrings.Collect(c.db)); }
void PresetNumCallStrUnpack(const Conversion& c) { CallStrings.MakeRows(c.db, UnpackCallStrings(c.item, Presets)); }

void PresetNumLabelPack(const Conversion& c) { PackLabels(c.item, Labels.Collect(c.db)); }
void PresetNumLabelUnpack(const Conversion& c) { Labels.FillRows(c.db, UnpackLabels(c.item)); }

}  // namespace kpt::k7150
