/*
 * Keeps a field's values in one flat array, with a fixed block of slots for each table row and a
 * count of how many are shown. An entry makes its element current, stores the value, checks it and
 * runs the changed rule; a refusal puts the earlier value back. Inserting, deleting and moving
 * carry values and their enabling along together.
 */
#include "fields/fi_base.h"

#include <algorithm>
#include <utility>

#include "fields/fi_list.h"
#include "platform/text.h"

namespace kpt {

// A table field gets slots for the table's full capacity at once: 10 rows of at most 3 fields make
// 10 counts and 30 values. Outside a table there is a single row.
FI_BASE::FI_BASE(const Place& place, const Repetition& repetition, const Value& blank, ChangedRule changed)
    : place_(place), initialLimits_(repetition.fields), spacing_(repetition.spacing), changed_(std::move(changed)) {
  const int rows = place.table ? place.table->GetCapacity() : 1;
  contents_.limits = initialLimits_;
  contents_.counts.assign(rows, initialLimits_.initial);
  contents_.values.assign(contents_.counts.size() * initialLimits_.max, blank);
  enabling_.assign(contents_.values.size(), Enabling::ByLock);
}

int FI_BASE::GetNumberDisplayed(int row) const {
  // Outside a table the row number is ignored.
  if (!GetTable()) return contents_.counts.front();
  return row >= 0 && row < std::ssize(contents_.counts) ? contents_.counts[row] : 0;
}

void FI_BASE::SetNumberDisplayed(int count, int row) {
  if (row >= 0 && row < std::ssize(contents_.counts)) contents_.counts[row] = std::clamp(count, 0, GetMaxCount());
}

Indexes FI_BASE::ElementsOf(int row) const {
  return {row * GetMaxCount(), row * GetMaxCount() + GetNumberDisplayed(row)};
}

Indexes FI_BASE::SlotsOf(int row) const { return {row * GetMaxCount(), (row + 1) * GetMaxCount()}; }

bool FI_BASE::IsShown(int element) const {
  const int row = RowOf(element);
  // Storage reaches to the table's capacity, so rows past its row count exist but are not shown.
  if (!HasElement(element) || (GetTable() && row >= GetTable()->GetRowCount())) return false;
  return element % GetMaxCount() < GetNumberDisplayed(row);
}

void FI_BASE::Reset() {
  contents_.limits = initialLimits_;
  contents_.locked = false;
  for (int row = 0; row < std::ssize(contents_.counts); ++row) ResetRow(row);
}

void FI_BASE::ResetRow(int row) {
  contents_.counts[row] = initialLimits_.initial;
  for (const int element : SlotsOf(row)) {
    enabling_[element] = Enabling::ByLock;
    SetDefault(element);
  }
}

void FI_BASE::SetDefault(int element) {
  if (!HasElement(element)) return Report(Format("Error! Index %d does not exist in field", element));
  // The row is marked as new only while its default is worked out and stored, so that a default
  // rule can tell it from the others.
  if (GetTable()) GetTable()->newRow_ = RowOf(element);
  Store(element, GetDefaultValue());
  if (GetTable()) GetTable()->newRow_.reset();
}

Verdict FI_BASE::Enter(int element, FieldEvent event, std::string_view text) {
  if (!HasElement(element)) return Verdict::Accept;
  // A text may show less than is stored, so one that was not edited is not read back.
  if (text == GetText(element) || !IsShown(element)) return Take(element, event, contents_.values[element]);
  MakeCurrent(element);
  return TakeText(element, event, text);
}

Verdict FI_BASE::Take(int element, FieldEvent event, Value value) {
  // This saves the old value and must come before Store, or a refusal would restore the refused
  // value. An element that is not shown still becomes current, but nothing is stored.
  MakeCurrent(element);
  if (!IsShown(element)) return Verdict::Accept;

  Store(element, std::move(value));
  // An event that only brings the focus skips the check, but still reaches the changed rule.
  Verdict verdict = IsEntry(event) ? Check(element) : Verdict::Accept;
  if (verdict == Verdict::Accept) {
    GetList().GetProgram().dataChanged = true;
    if (changed_) verdict = changed_(GetList(), event);
  }
  // Undoes a refusal by the check or by the changed rule. Only this element is restored, not other
  // fields that a rule has altered.
  if (verdict == Verdict::Refuse) Store(element, valueBeforeEntry_);
  return verdict;
}

Verdict FI_BASE::Validate(int element) {
  if (!IsShown(element)) return Verdict::Accept;
  MakeCurrent(element);
  const Verdict verdict = Check(element);
  // No new value comes in here, so this matters only where the check itself altered the stored
  // one.
  if (verdict == Verdict::Refuse) Store(element, valueBeforeEntry_);
  return verdict;
}

// The element must exist, because its value is read without a test.
void FI_BASE::MakeCurrent(int element) {
  currentElement_ = element;
  valueBeforeEntry_ = contents_.values[element];
  if (GetTable()) GetTable()->SetCurrentRow(RowOf(element));
}

bool FI_BASE::InsertField(int element) {
  GetList().GetProgram().dataChanged = true;
  const int row = RowOf(element);
  const int count = GetNumberDisplayed(row);
  if (count >= GetMaxCount() || (GetTable() && GetTable()->GetRowCount() == 0)) {
    RefuseFieldCommand("ERROR! Cannot insert this object", false);
    return false;
  }
  // In an empty row the new field takes the given place, otherwise the one after it.
  const int added = count == 0 ? element : element + 1;
  // Works from the back so that no value is overwritten before it has moved. With three fields in
  // row 0 and an insertion after element 0, 2 goes to 3, then 1 to 2, and 1 gets the default.
  for (int to = row * GetMaxCount() + count; to > added; --to) MoveElement(to - 1, to);
  SetNumberDisplayed(count + 1, row);
  SetDefault(added);
  return true;
}

bool FI_BASE::DeleteField(int element) {
  GetList().GetProgram().dataChanged = true;
  const int row = RowOf(element);
  const int count = GetNumberDisplayed(row);
  if (count <= contents_.limits.min || !IsShown(element)) {
    RefuseFieldCommand("ERROR! Cannot delete this object", RefusesAs(FieldKind::Button));
    return false;
  }
  // Here the front goes first: deleting element 1 of four moves 2 to 1, then 3 to 2. The last slot
  // keeps its value but is no longer shown.
  for (const int from : Indexes(element + 1, row * GetMaxCount() + count)) MoveElement(from, from - 1);
  SetNumberDisplayed(count - 1, row);
  return true;
}

bool FI_BASE::RefusesAs(FieldKind kind) const { return GetKind() == kind && GetList().GetManners().refusalsByKind; }

void FI_BASE::RefuseFieldCommand(std::string_view text, bool withCancel) const {
  // The integer case comes first, so it overrides a wish for a cancel button.
  if (RefusesAs(FieldKind::Integer)) return GetList().PostFieldError(text);
  if (withCancel) return GetList().ReportWithCancel(text);
  Report(text);
}

void FI_BASE::MoveElement(int from, int to) {
  contents_.values[to] = contents_.values[from];
  enabling_[to] = enabling_[from];
}

// Copies the row's count with its slots, and leaves the source row as it was. With 2 slots to a
// row, moving row 3 to row 1 takes element 6 to 2.
void FI_BASE::MoveRow(int from, int to) {
  contents_.counts[to] = contents_.counts[from];
  for (const int element : SlotsOf(from)) MoveElement(element, element + (to - from) * GetMaxCount());
}

void FI_BASE::SetEnabled(bool enabled, int element) {
  if (!HasElement(element)) return GetList().PostFieldError(Format("Error! Index %d does not exist in field", element));
  enabling_[element] = enabled ? Enabling::Enabled : Enabling::Disabled;
}

bool FI_BASE::IsEnabled(int element) const {
  if (!HasElement(element)) return false;
  // An explicit setting outweighs the lock, which decides only for elements left at ByLock.
  return enabling_[element] == Enabling::ByLock ? !IsLocked() : enabling_[element] == Enabling::Enabled;
}

// Drops what belongs to a displayed page; the values, counts and lock stay.
void FI_BASE::ResetPageState() {
  std::ranges::fill(enabling_, Enabling::ByLock);
  hasWidget_ = false;
  currentElement_ = 0;
}

void FI_BASE::Report(std::string_view text) const { GetList().Report(text); }

}  // namespace kpt
