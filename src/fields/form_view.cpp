#include "fields/form_view.h"

#include <algorithm>

#include "services/lines.h"
#include "services/wn_text.h"

namespace kpt {
namespace {

constexpr std::uint32_t HeapReserve = 4000;

}  // namespace

bool CheckHeap(Services& services, const FI_LIST& db) {
  if (services.host.FreeHeap() >= HeapReserve) return true;
  services.messages.Report(db.GetManners().heapWarning);
  return false;
}

void FormView::Build(const PageForm& form) {
  for (const FormElement& element : form.elements) {
    if (const auto* text = std::get_if<TextLayout>(&element.layout)) {
      AddText(*text);
    } else if (const auto* window = std::get_if<TableLayout>(&element.layout)) {
      AddTable(form, db_[TableId{element.key}], *window);
    } else if (FI_BASE& item = db_[element.key]; !item.GetTable() && MayBuild()) {
      rows_.emplace_back(page_, item, std::get<RowLayout>(element.layout), 0, handler_);
    }
  }
  WidenFields(page_.Children(), page_.Viewport().width);
  if (!complete_) services_.messages.Report("HeapAllocationError - not all rows could be made");
}

void FormView::Follow() {
  for (FieldRow& row : rows_) row.Follow();
  for (FI_TABLE_WINDOW* table : tables_) table->Follow();
}

std::vector<FieldWidget*> FormView::GetWidgets() const {
  std::vector<FieldWidget*> widgets;
  for (kit::Object* object : page_.Descendants()) {
    if (auto* widget = dynamic_cast<FieldWidget*>(object)) widgets.push_back(widget);
  }
  return widgets;
}

FieldWidget* FormView::FindWidget(const FI_BASE& item, int element) const {
  for (FieldWidget* widget : GetWidgets()) {
    if (&widget->GetItem() == &item && widget->GetElement() == element) return widget;
  }
  return nullptr;
}

FieldWidget* FormView::FindFirstInRow(const FI_TABLE& table, int row) const {
  for (FieldWidget* widget : GetWidgets()) {
    if (widget->GetItem().GetTable() == &table && widget->GetRow() == row && widget->GetObject().CanFocus())
      return widget;
  }
  return nullptr;
}

bool FormView::MayBuild() {
  complete_ = complete_ && CheckHeap(services_, db_);
  return complete_;
}

void FormView::AddText(const TextLayout& layout) {
  const std::vector<std::string_view> lines = SplitLines(layout.text);
  kit::Rect area{layout.column, layout.line, layout.width, std::max<int>(layout.height, std::ssize(lines))};
  for (const std::string_view line : lines) area.width = std::max(area.width, kit::TextWidth(line));
  if (area.height > 1) {
    page_.Emplace<WN_TEXT_BOX>(area, std::string(layout.text));
  } else if (!lines.empty()) {
    page_.Emplace<WN_LABEL>(area.left, area.top, lines.front());
  }
}

void FormView::AddTable(const PageForm& form, const FI_TABLE& table, const TableLayout& layout) {
  std::vector<FI_TABLE_WINDOW::Column> columns;
  for (const FormElement& element : form.elements) {
    const auto* row = std::get_if<RowLayout>(&element.layout);
    if (row && db_[element.key].GetTable() == &table) columns.push_back({&db_[element.key], *row});
  }
  auto window = std::make_unique<FI_TABLE_WINDOW>(table, layout, std::move(columns), handler_);
  while (window->LacksLines() && MayBuild()) window->AppendLine();
  if (complete_) tables_.push_back(&page_.Add(std::move(window)));
}

}  // namespace kpt
