/*
 * Inserts and deletes table rows by moving the values in every column, while the table's own count
 * tells how many rows are in use. The row commands of a column turn its element into a row and
 * pass it to the table. InsertRow and DeleteRow mark the data as changed before they check
 * anything, so a refused command counts too. The rowsChanged rule runs last, when columns and
 * count agree again.
 */
#include "fields/fi_table.h"

#include <algorithm>

#include "fields/fi_list.h"

namespace kpt {
namespace {

constexpr std::string_view CannotInsert = "ERROR! Cannot insert row";
constexpr std::string_view CannotDelete = "ERROR! Cannot delete this row";

}  // namespace

std::optional<int> FI_BASE::InsertRowBelow(int element) {
  if (GetTable() && GetTable()->MayInsertRow()) return GetTable()->InsertRow(RowOf(element));
  if (!RefusesAs(FieldKind::Button) && !RefusesAs(FieldKind::Integer)) GetList().GetProgram().dataChanged = true;
  Report(CannotInsert);
  return std::nullopt;
}

bool FI_BASE::DeleteRowOf(int element) {
  if (GetTable()) return GetTable()->DeleteRow(RowOf(element));
  GetList().GetProgram().dataChanged = true;
  Report(CannotDelete);
  return false;
}

FI_TABLE::FI_TABLE(const Place& place, const TableSpec& options)
    : FI_BASE(place, {.fields = options.rows}, 0, nullptr), options_(options) {}

void FI_TABLE::SetRowLimits(int min, int max) {
  // With a capacity of 16, a maximum of 40 becomes 16 and one of 0 becomes 1. Setting the count
  // again then cuts it to the new limit.
  SetLimits({.initial = options_.rows.initial, .min = min, .max = std::clamp(max, 1, GetCapacity())});
  SetRowCount(GetRowCount());
}

bool FI_TABLE::MayInsertRow() const {
  return GetRowCount() < GetMaxRows() && (!options_.mayInsert || options_.mayInsert(GetList()));
}

std::optional<int> FI_TABLE::InsertRow(int row) {
  GetList().GetProgram().dataChanged = true;
  if (!MayInsertRow()) {
    Report(CannotInsert);
    return std::nullopt;
  }

  const int count = GetRowCount();
  // In a table of three rows, row 1 gives 2, and a row past the end gives 3, which appends.
  const int added = std::clamp(row + 1, 0, count);
  // The current row is the one above the new row, because GetNewRow falls back on the row after
  // it.
  currentRow_ = std::max(added - 1, 0);
  for (FI_BASE* column : columns_) {
    // Rows move from the bottom up so that none is overwritten before it has moved: with four rows
    // and a new row 2, 3 goes to 4, then 2 to 3.
    for (int to = count; to > added; --to) column->MoveRow(to - 1, to);
  }
  SetRowCount(count + 1);
  for (FI_BASE* column : columns_) column->ResetRow(added);
  if (options_.rowsChanged) options_.rowsChanged(GetList());
  return added;
}

bool FI_TABLE::DeleteRow(int row) {
  GetList().GetProgram().dataChanged = true;
  const int count = GetRowCount();
  if (count <= GetContents().limits.min || row < 0 || row >= count) {
    Report(CannotDelete);
    return false;
  }

  SetRowCount(count - 1);
  // Deleting row 1 of four keeps 1 current; deleting row 3 makes 2 current.
  currentRow_ = std::max(std::min(row, count - 2), 0);
  for (FI_BASE* column : columns_) {
    for (const int from : Indexes(row + 1, count)) column->MoveRow(from, from - 1);
    // With a single row there is nothing to move up, so row 0 takes the defaults and no deleted
    // values remain in it.
    if (count == 1) column->ResetRow(0);
  }
  if (options_.rowsChanged) options_.rowsChanged(GetList());
  return true;
}

void FI_TABLE::Reset() {
  currentRow_ = 0;
  FI_BASE::Reset();
}

void FI_TABLE::ResetPageState() {
  currentRow_ = 0;
  FI_BASE::ResetPageState();
}

}  // namespace kpt
