/*
 * Converts between table rows that carry a number and a list in which the place is that number
 * less `first`.
 */
#include "pages/k7150/rules/numbered_texts.h"

#include <algorithm>

namespace kpt::k7150 {

std::vector<std::string> NumberedTexts::Collect(FI_LIST& db) const {
  std::vector<std::string> list(count);
  for (const int row : db[numbers].GetTable()->Rows()) {
    const int place = db[numbers].GetValue(row) - first;
    // Numbers outside the list are passed over, and of two rows with the same number the later one
    // wins.
    if (place >= 0 && place < count) list[place] = db[texts].GetValue(row);
  }
  return list;
}

void NumberedTexts::MakeRows(FI_LIST& db, const std::vector<std::string>& list) const {
  FI_TABLE& table = *db[numbers].GetTable();
  int rows = 0;
  for (const int place : Indexes(std::min(count, static_cast<int>(list.size())))) {
    // With `first` 1 and only the second text filled, row 0 gets number 2. Texts for which no row
    // is left are dropped.
    if (!list[place].empty() && rows < table.GetMaxRows()) db[numbers].SetValue(first + place, rows++);
  }
  // FillRows visits the table's rows and reads their numbers, so both must be in place before it
  // runs.
  table.SetRowCount(rows);
  FillRows(db, list);
}

void NumberedTexts::FillRows(FI_LIST& db, const std::vector<std::string>& list) const {
  for (const int row : db[numbers].GetTable()->Rows()) {
    const int place = db[numbers].GetValue(row) - first;
    db[texts].SetValueCut(place >= 0 && place < std::ssize(list) ? list[place] : "", row);
  }
}

}  // namespace kpt::k7150
