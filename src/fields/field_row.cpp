#include "fields/field_row.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "fields/widgets.h"
#include "services/wn_text.h"

namespace kpt {

FieldRow::FieldRow(kit::Container& window, FI_BASE& item, const RowLayout& layout, int row,
                   FieldWidget::Handler handler)
    : window_(window), item_(item), layout_(layout), row_(row), handler_(std::move(handler)) {
  item.NoteWidget();
  AddLabel(layout.label);
  AddLabel(layout.unit);
  Follow();
}

void FieldRow::Follow() {
  const int count = std::max(item_.GetNumberDisplayed(row_), 1);
  while (std::ssize(widgets_) < count) AppendFieldWidget();
  while (std::ssize(widgets_) > count) DestroyLastWidget();
  for (FieldWidget* widget : widgets_) widget->Follow();
}

void FieldRow::RemoveFromWindow() {
  while (!widgets_.empty()) DestroyLastWidget();
  for (kit::Object* label : std::exchange(labels_, {})) window_.Remove(*label);
}

void FieldRow::AddLabel(const Caption& caption) {
  if (caption.text.empty()) return;
  labels_.push_back(
      &window_.Emplace<WN_LABEL>(caption.column, caption.line.value_or(layout_.line) + row_, caption.text));
}

template <class Widget, class... Arguments>
void FieldRow::Append(const Arguments&... arguments) {
  const kit::Object* last = widgets_.empty() ? nullptr : &widgets_.back()->GetObject();
  const kit::Point at{last ? last->Area().Right() + item_.GetSpacing() + 1 : layout_.column, layout_.line + row_};
  const int element = row_ * item_.GetMaxCount() + static_cast<int>(widgets_.size());

  auto made = std::make_unique<Widget>(FieldWidget::Binding{item_, element, layout_.level}, at, arguments...);
  Widget& widget = window_.Add(std::move(made), last ? window_.ChildAfter(*last) : nullptr);
  widget.SetHelpContext(layout_.help);
  widget.SetHandler([&widget, handler = handler_](kit::EventCode code) { return handler(widget, code); });
  widgets_.push_back(&widget);
}

void FieldRow::AppendFieldWidget() {
  switch (item_.GetKind()) {
    case FieldKind::Enum: return Append<FI_ENUM_WIDGET>();
    case FieldKind::Button: return Append<FI_BUTT_WIDGET>();
    case FieldKind::String: return Append<FI_STRING_WIDGET>(layout_.width);
    case FieldKind::Integer: return Append<FI_INTEGER_WIDGET>(layout_.width);
    case FieldKind::Table: throw std::logic_error("a table is shown by a window, not by a row");
  }
}

void FieldRow::DestroyLastWidget() {
  window_.Remove(widgets_.back()->GetObject());
  widgets_.pop_back();
}

}  // namespace kpt
