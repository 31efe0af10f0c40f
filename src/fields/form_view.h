#pragma once

#include <vector>

#include "fields/fi_list.h"
#include "fields/fi_table_window.h"
#include "services/services.h"

namespace kpt {

// Whether there is memory for more widgets. If not, the user is told.
bool CheckHeap(Services& services, const FI_LIST& db);

// The labels, rows and tables that a form puts on a page.
class FormView {
 public:
  FormView(Services& services, FI_LIST& db, kit::Container& page, FieldWidget::Handler handler)
      : services_(services), db_(db), page_(page), handler_(std::move(handler)) {}

  // When memory runs short that is reported, and of the remaining elements only the texts are made.
  void Build(const PageForm& form);
  // Shows the values, the enabling and the numbers of rows and fields as they now are.
  void Follow();
  // In the order of the Tab key.
  std::vector<FieldWidget*> GetWidgets() const;
  // These give null when there is no such widget, and the second passes over those that cannot have the focus.
  FieldWidget* FindWidget(const FI_BASE& item, int element) const;
  FieldWidget* FindFirstInRow(const FI_TABLE& table, int row) const;

 private:
  bool MayBuild();
  void AddText(const TextLayout& layout);
  void AddTable(const PageForm& form, const FI_TABLE& table, const TableLayout& layout);

  Services& services_;
  FI_LIST& db_;
  kit::Container& page_;
  FieldWidget::Handler handler_;
  std::vector<FieldRow> rows_;
  std::vector<FI_TABLE_WINDOW*> tables_;
  bool complete_ = true;
};

}  // namespace kpt
