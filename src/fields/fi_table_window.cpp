/*
 * Shows each table row in use as a line of cells, one for each column, and keeps at least one
 * line. A line's index is its table row, so lines are added and removed only at the end. Follow
 * drops surplus lines, refreshes the others and then appends those that are lacking.
 */
#include "fields/fi_table_window.h"

#include "fields/scrolling.h"
#include "kit/window.h"
#include "services/events.h"

namespace kpt {

// The table and the column items are referred to, not owned, and must outlive the window.
FI_TABLE_WINDOW::FI_TABLE_WINDOW(const FI_TABLE& table, const TableLayout& layout, std::vector<Column> columns,
                                 FieldWidget::Handler handler)
    : Container({layout.column, layout.line, layout.width, layout.height}),
      table_(table),
      bordered_(layout.bordered),
      columns_(std::move(columns)),
      fieldHandler_(std::move(handler)) {}

void FI_TABLE_WINDOW::AppendLine() {
  const int row = static_cast<int>(lines_.size());
  // Counted before the cells are built, so that WidenFields gets only the objects of this line.
  const std::size_t earlierObjects = Children().size();
  std::vector<FieldRow>& line = lines_.emplace_back();
  line.reserve(columns_.size());
  for (const Column& column : columns_) line.emplace_back(*this, *column.item, column.layout, row, fieldHandler_);
  WidenFields(std::span(Children()).subspan(earlierObjects), Viewport().width);
}

void FI_TABLE_WINDOW::Follow() {
  for (; std::ssize(lines_) > LinesNeeded(); lines_.pop_back()) {
    // The cells must leave the window while their line still exists; the loop's step destroys it
    // afterwards.
    for (FieldRow& cell : lines_.back()) cell.RemoveFromWindow();
  }
  for (std::vector<FieldRow>& line : lines_) {
    for (FieldRow& cell : line) cell.Follow();
  }
  while (LacksLines()) AppendLine();
}

kit::Reply FI_TABLE_WINDOW::Event(const kit::Event& event) {
  if (event.code == EV_LEAVE_TABLE) {
    TopWindow()->FocusAfter(*this);
    return kit::Reply::Handled;
  }
  return ScrollOnCommand(*this, event.code) ? kit::Reply::Handled : Container::Event(event);
}

void FI_TABLE_WINDOW::Paint(const kit::Painter& painter) const {
  // Without a border the viewport is the whole window, so only the contents are painted.
  if (bordered_) return Container::Paint(painter);
  PaintContents(painter);
}

}  // namespace kpt
