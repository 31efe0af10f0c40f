#include "pages/k7150/rules/status_labels.h"

#include "fields/common_rules.h"
#include "pages/k7150/fields.h"
#include "pages/k7150/rules/labels.h"
#include "pages/k7150/rules/numbered_texts.h"
#include "platform/text.h"

namespace kpt::k7150 {
namespace {

constexpr NumberedTexts Labels{.numbers = statLabels_no, .texts = statLabels_msg, .first = 1, .count = 30};

constexpr std::string_view LabelCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-";

}  // namespace

std::int32_t StatLabelsNoDefault(FI_LIST& db) { return LowestFreeNumber(db, statLabels_no, Labels.first); }

Verdict StatLabelsNoChanged(FI_LIST& db, FieldEvent event) {
  if (!IsEntry(event)) return Verdict::Accept;
  return CheckUnique(db, statLabels_no, "ERROR! The status number entered has already been used.");
}

std::string StatLabelsMsgDefault(FI_LIST& db) {
  const int row = db[statLabels].GetNewRow();
  return Format("STATUS%02d", db[statLabels_no].IsShown(row) ? db[statLabels_no].GetValue(row) : 0);
}

Verdict StatLabelsMsgChanged(FI_LIST& db, FieldEvent /*event*/) {
  MakeUpperCase(db, statLabels_msg);
  const Verdict verdict = CheckCharacters(db, statLabels_msg, LabelCharacters,
                                          "ERROR! The status label entered contains invalid characters.");
  if (verdict == Verdict::Refuse || !IsLabelTaken(db, statLabels_msg)) return verdict;
  return db.Refuse("ERROR! The status label entered has already been used by another status number.");
}

void StatLabelsMsgPack(const Conversion& c) { PackLabels(c.item, Labels.Collect(c.db)); }
void StatLabelsMsgUnpack(const Conversion& c) { Labels.MakeRows(c.db, UnpackLabels(c.item)); }

}  // namespace kpt::k7150
