/*
 * Helpers for the rules of a schema. Some apply one setting to each field of a list, while others
 * read or change the value in the table's current row, so that row must be set before they run.
 */
#include "fields/common_rules.h"

#include "platform/text.h"

namespace kpt {
namespace {

// The column must belong to a table, since its rows are walked without a test.
bool AnotherRowHas(const FI_INTEGER& column, std::int32_t value, int exceptRow) {
  for (const int row : column.GetTable()->Rows()) {
    if (row != exceptRow && column.GetValue(row) == value) return true;
  }
  return false;
}

}  // namespace

int CurrentElement(const FI_BASE& field) {
  // This is the first element of the row: with 4 elements to a row, row 2 gives 8.
  return field.GetTable() ? field.GetTable()->GetCurrentRow() * field.GetMaxCount() : 0;
}

void SetEnabled(FI_LIST& db, Fields fields, bool enabled, int row) {
  for (const FieldId field : fields) db[field].SetEnabled(enabled, row);
}

void SetLocked(FI_LIST& db, Fields fields, bool locked) {
  for (const FieldId field : fields) db[field].SetLocked(locked);
}

void SetDefaults(FI_LIST& db, Fields fields) {
  for (const FieldId field : fields) db[field].SetDefault();
}

Verdict CheckCharacters(FI_LIST& db, TextId field, std::string_view allowed, std::string_view message) {
  const bool clean = CurrentValue(db, field).find_first_not_of(allowed) == std::string::npos;
  return clean ? Verdict::Accept : db.Refuse(message);
}

Verdict CheckUnique(FI_LIST& db, NumberId column, std::string_view message) {
  // The current row already holds the value being judged, so it must not count as a duplicate of
  // itself.
  const bool taken = AnotherRowHas(db[column], CurrentValue(db, column), db[column].GetTable()->GetCurrentRow());
  return taken ? db.Refuse(message) : Verdict::Accept;
}

void MakeUpperCase(FI_LIST& db, TextId field) {
  db[field].SetValue(ToUpper(CurrentValue(db, field)), CurrentElement(db[field]));
}

// The new row's own content is left out. With 1, 2 and 4 in use and a first of 1, the result is 3.
std::int32_t LowestFreeNumber(FI_LIST& db, NumberId column, std::int32_t first) {
  std::int32_t number = first;
  while (AnotherRowHas(db[column], number, db[column].GetTable()->GetNewRow())) ++number;
  return number;
}

}  // namespace kpt
