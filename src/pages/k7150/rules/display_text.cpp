/*
 * Refuses display texts with characters outside one fixed set, and moves NUL-ended texts between a
 * field and an item.
 */
#include "pages/k7150/rules/display_text.h"

#include "fields/common_rules.h"

namespace kpt::k7150 {
namespace {

constexpr std::string_view DisplayCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789*/-+\\<> ";

}  // namespace

Verdict CheckDisplayText(FI_LIST& db, FieldEvent event, TextId field, std::string_view message) {
  if (!IsEntry(event)) return Verdict::Accept;
  // The set has no lower-case letters, so this has to come before the check.
  MakeUpperCase(db, field);
  return CheckCharacters(db, field, DisplayCharacters, message);
}

void EndedTextPack(const Conversion& c) { c.item.AppendText(c.field.GetText() + '\0'); }

void EndedTextUnpack(const Conversion& c) {
  const std::string text = c.item.GetText();
  // For an empty text size() - 1 wraps to the largest size, and substr still gives an empty text.
  dynamic_cast<FI_STRING&>(c.field).SetValueCut(text.substr(0, text.size() - 1));
}

}  // namespace kpt::k7150
