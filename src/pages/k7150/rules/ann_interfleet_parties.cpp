#include "pages/k7150/rules/ann_interfleet_parties.h"

#include "fields/fi_list.h"
#include "pages/k7150/rules/own_ann_numbers.h"

namespace kpt::k7150 {
namespace {

constexpr int Entries = 8;
constexpr int EntrySize = 4;
constexpr int DigitsPerEntry = 2 * EntrySize;
constexpr std::uint32_t NoDigit = 0x0F;

std::uint32_t PackAnnCallString(std::string_view text) {
  std::uint32_t entry = 0;
  for (const int i : Indexes(DigitsPerEntry)) {
    entry = entry << 4 | (i < std::ssize(text) ? (text[i] - '0') & 0x0F : NoDigit);
  }
  return entry;
}

std::string UnpackAnnCallString(std::uint32_t entry) {
  std::string text;
  for (const int i : Indexes(DigitsPerEntry)) {
    const std::uint32_t digit = entry >> 4 * (DigitsPerEntry - 1 - i) & 0x0F;
    if (digit != NoDigit) text += static_cast<char>('0' + digit);
  }
  return text;
}

}  // namespace

Verdict AnnInterfltCallStrsAnnCallStrCheck(FI_LIST& db) {
  if (db.GetProgram().busy) return Verdict::Accept;
  return RefuseOnFault(db, FindAnnFault(db, {annInterfltCallStrs_annCallStr, db[annInterfltCallStrs].GetCurrentRow()}));
}

void PackAnnInterfleetCallStrings(const Conversion& c) {
  const FI_STRING& column = c.db[annInterfltCallStrs_annCallStr];
  for (const int row : Indexes(Entries)) {
    c.item.Append(PackAnnCallString(column.IsShown(row) ? column.GetValue(row) : ""), EntrySize);
  }
}

void UnpackAnnInterfleetCallStrings(const Conversion& c) {
  int rows = 0;
  for (const int row : WholeRecords(c, annInterfltCallStrs, EntrySize)) {
    const std::string text = UnpackAnnCallString(c.item.GetNumberAt(row * EntrySize, EntrySize));
    c.db[annInterfltCallStrs_annCallStr].SetValue(text, row);
    if (!text.empty()) rows = row + 1;
  }
  c.db[annInterfltCallStrs].SetRowCount(rows);
}

}  // namespace kpt::k7150
