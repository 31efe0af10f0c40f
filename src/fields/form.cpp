#include "fields/form.h"

#include <stdexcept>
#include <vector>

namespace kpt {

void PageForm::ShiftLines(FieldId first, FieldId last, int lines) {
  for (FormElement& element : elements.Run(first, last)) {
    std::visit([lines](auto& layout) { layout.line += lines; }, element.layout);
    if (auto* row = std::get_if<RowLayout>(&element.layout)) {
      if (row->label.line) *row->label.line += lines;
      if (row->unit.line) *row->unit.line += lines;
    }
  }
}

void PageForm::SetColumn(FieldId first, FieldId last, int column) {
  for (FormElement& element : elements.Run(first, last)) {
    if (auto* row = std::get_if<RowLayout>(&element.layout)) row->column = column;
  }
}

void PageForm::SetHelpContexts(std::span<const int> contexts) {
  std::vector<RowLayout*> rows;
  for (FormElement& element : elements) {
    if (auto* row = std::get_if<RowLayout>(&element.layout)) rows.push_back(row);
  }
  if (rows.size() != contexts.size()) throw std::logic_error("a page needs one help context for each of its rows");
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->help = contexts[i];
}

}  // namespace kpt
