#pragma once

#include <vector>

#include "fields/fi_table.h"
#include "fields/field_row.h"

namespace kpt {

// Shows a table, a row to a line; an empty table has one line of placeholders. The widgets stay where they are when
// rows are inserted or deleted: it is the values that move.
class FI_TABLE_WINDOW final : public kit::Container {
 public:
  struct Column {
    FI_BASE* item;
    RowLayout layout;
  };

  // The window starts without lines.
  FI_TABLE_WINDOW(const FI_TABLE& table, const TableLayout& layout, std::vector<Column> columns,
                  FieldWidget::Handler handler);

  bool LacksLines() const { return std::ssize(lines_) < LinesNeeded(); }
  void AppendLine();
  // Brings the number of lines, and what they show, in line with the table.
  void Follow();

  kit::Reply Event(const kit::Event& event) override;
  kit::Rect Viewport() const override { return bordered_ ? Container::Viewport() : Bounds(); }
  void Paint(const kit::Painter& painter) const override;

 private:
  int LinesNeeded() const { return std::max(table_.GetRowCount(), 1); }

  const FI_TABLE& table_;
  bool bordered_;
  std::vector<Column> columns_;
  FieldWidget::Handler fieldHandler_;
  std::vector<std::vector<FieldRow>> lines_;
};

}  // namespace kpt
