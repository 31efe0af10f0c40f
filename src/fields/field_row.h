#pragma once

#include <vector>

#include "fields/field_widget.h"
#include "fields/form.h"
#include "kit/container.h"

namespace kpt {

// One row of one item in a page or a table window: its labels, and a widget for each of its fields, at least one.
class FieldRow {
 public:
  // Adds the row at the end of the window. `row` is that of the table, and 0 outside one.
  FieldRow(kit::Container& window, FI_BASE& item, const RowLayout& layout, int row, FieldWidget::Handler handler);

  // Brings the number of widgets, and what they show, in line with the item.
  void Follow();
  void RemoveFromWindow();

 private:
  void AddLabel(const Caption& caption);
  void AppendFieldWidget();
  void DestroyLastWidget();
  template <class Widget, class... Arguments>
  void Append(const Arguments&... arguments);

  kit::Container& window_;
  FI_BASE& item_;
  RowLayout layout_;
  int row_;
  FieldWidget::Handler handler_;
  std::vector<kit::Object*> labels_;
  std::vector<FieldWidget*> widgets_;
};

}  // namespace kpt
