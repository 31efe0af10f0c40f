/*
 * Compares labels by the digits of the keys that type them, and stores a list of labels as item
 * text in which EndOfLabel closes each one.
 */
#include "pages/k7150/rules/labels.h"

#include <utility>

#include "fields/common_rules.h"

namespace kpt::k7150 {
namespace {

constexpr std::string_view Keys[] = {"1QZ-", "2ABC", "3DEF", "4GHI", "5JKL", "6MNO", "7PRS", "8TUV", "9WXY", "0"};
constexpr char EndOfLabel = 0x0F;

// A character that is on no key stands for itself.
std::string ConvertLabelToKeypadDigits(std::string label) {
  for (char& character : label) {
    for (const std::string_view key : Keys) {
      // No digit occurs on a second key, so a converted character stays as it is for the remaining
      // keys: "CAB" and "ABC" both become "222".
      if (key.find(character) != std::string_view::npos) character = key.front();
    }
  }
  return label;
}

}  // namespace

bool IsLabelTaken(FI_LIST& db, TextId column) {
  const FI_TABLE& table = *db[column].GetTable();
  const std::string digits = ConvertLabelToKeypadDigits(CurrentValue(db, column));
  for (const int row : table.Rows()) {
    // The current row is skipped, since it would match itself.
    if (row != table.GetCurrentRow() && ConvertLabelToKeypadDigits(db[column].GetValue(row)) == digits) return true;
  }
  return false;
}

void PackLabels(RI_ITEM& item, const std::vector<std::string>& labels) {
  for (const std::string& label : labels) item.AppendText(label + EndOfLabel);
}

std::vector<std::string> UnpackLabels(const RI_ITEM& item) {
  std::vector<std::string> labels;
  std::string label;
  for (const char character : item.GetText()) {
    if (character == EndOfLabel) {
      // std::exchange empties the label for the next one. Two marks in a row give an empty label,
      // so the later labels keep their places.
      labels.push_back(std::exchange(label, {}));
    } else {
      label += character;
    }
  }
  if (!label.empty()) labels.push_back(label);
  return labels;
}

}  // namespace kpt::k7150
