// The commands with which the user adds and removes the rows of a table and the fields of a row.
#include "fields/wn_data_page.h"

namespace kpt {

void WN_DATA_PAGE::RunOnCurrentWidget(Command command) {
  if (FieldWidget* widget = GetCurrentWidget()) (this->*command)(widget->GetItem(), widget->GetElement());
}

void WN_DATA_PAGE::InsertRow(FI_BASE& item, int element) {
  if (!FinishEdit()) return;
  FI_TABLE* table = item.GetTable();
  if (table && table->GetRowCount() < table->GetMaxRows() && !CheckHeap(GetServices(), db_)) {
    db_.Report("ERROR! Heap Allocation Error - Closing Window");
    return PostClose();
  }
  const std::optional<int> added = item.InsertRowBelow(element);
  if (!added) return;

  // The new row's defaults need not be valid yet.
  db_.GetProgram().busy = true;
  FollowWithEnabling();
  Arrive(view_.FindFirstInRow(*table, *added));
  db_.GetProgram().busy = false;
}

void WN_DATA_PAGE::DeleteRow(FI_BASE& item, int element) {
  if (!item.DeleteRowOf(element)) return;
  FollowWithEnabling();
  Arrive(view_.FindFirstInRow(*item.GetTable(), item.GetTable()->GetCurrentRow()));
}

void WN_DATA_PAGE::InsertField(FI_BASE& item, int element) {
  if (!FinishEdit()) return;
  const int count = item.GetNumberDisplayed(item.RowOf(element));
  if ((count < item.GetMaxCount() && !CheckHeap(GetServices(), db_)) || !item.InsertField(element)) return;
  FollowWithEnabling();
  Arrive(view_.FindWidget(item, count == 0 ? element : element + 1));
}

void WN_DATA_PAGE::DeleteField(FI_BASE& item, int element) {
  if (!item.DeleteField(element)) return;
  FollowWithEnabling();
  FieldWidget* successor = view_.FindWidget(item, element);
  Arrive(successor ? successor : view_.FindWidget(item, element - 1));
}

// The field that is left has been entered already or is gone, so only the rules of the new one run.
void WN_DATA_PAGE::Arrive(FieldWidget* widget) {
  if (!widget) return;
  FocusWithoutRules(*widget);
  if (widget == GetCurrentWidget()) Enter(*widget, FieldEvent::Current);
}

}  // namespace kpt
