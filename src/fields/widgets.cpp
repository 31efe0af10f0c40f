/*
 * Sizes the four kinds of editor and turns their events into calls on the field. Each constructor
 * hands its kit object a position and a width worked out from the field item, while GetFullWidth
 * works out a separate width from the item's declared size. Follow and Enter adapt what is
 * particular to choices and buttons, then rely on FieldWidget for the rest.
 */
#include "fields/widgets.h"

#include <algorithm>

#include "fields/fi_list.h"

namespace kpt {
namespace {

constexpr int CursorCell = 1;
constexpr int ChoiceFrame = 2;  // The ends of a button, or a blank and the arrow.
constexpr int FullChoiceMargin = 5;
constexpr int FullTextMargin = 3;

// The reference cast throws std::bad_cast if the item is of another kind, so a binding must match
// its widget.
const FI_CHOICE& AsChoice(const FI_BASE& item) { return dynamic_cast<const FI_CHOICE&>(item); }
int MaxLength(const FI_BASE& item) { return dynamic_cast<const FI_STRING&>(item).GetMaxLength(); }

// The longest text can widen the editor but never narrow it: a field width of 6 with a longest
// text of 9 gives 9 + 2 = 11.
int ChoiceWidth(const FI_BASE& item) {
  int width = AsChoice(item).GetWidth();
  for (const ChoiceValue& value : AsChoice(item).GetValues()) width = std::max<int>(width, std::ssize(value.text));
  return width + ChoiceFrame;
}

}  // namespace

FI_ENUM_WIDGET::FI_ENUM_WIDGET(const Binding& binding, kit::Point at)
    : WidgetOf(binding, at.x, at.y, ChoiceWidth(binding.item), std::vector<std::string>()) {}

// The list starts empty and is rebuilt here each time. A hidden element still gets one entry per
// value, all the same placeholder, so that positions in the list keep matching the values.
void FI_ENUM_WIDGET::Follow() {
  const bool shown = GetItem().IsShown(GetElement());
  std::vector<std::string> entries;
  for (const ChoiceValue& value : AsChoice(GetItem()).GetValues())
    entries.emplace_back(shown ? value.text : Placeholder);
  SetEntries(std::move(entries));
  FieldWidget::Follow();
}

// Arriving on the field counts as choosing too: Current and Select both become Chosen, and only
// Leave passes unchanged.
Verdict FI_ENUM_WIDGET::Enter(FieldEvent event) {
  return FieldWidget::Enter(event == FieldEvent::Leave ? event : FieldEvent::Chosen);
}

int FI_ENUM_WIDGET::GetFullWidth() const {
  return AsChoice(GetItem()).GetWidth() + FullChoiceMargin + GetItem().GetList().GetManners().comboPadding;
}

FI_BUTT_WIDGET::FI_BUTT_WIDGET(const Binding& binding, kit::Point at)
    : WidgetOf(binding, at.x, at.y, ChoiceWidth(binding.item), "") {}

Verdict FI_BUTT_WIDGET::Enter(FieldEvent event) {
  if (event != FieldEvent::Select) return FieldWidget::Enter(event);
  return dynamic_cast<FI_BUTT&>(GetItem()).Press(GetElement());
}

int FI_BUTT_WIDGET::GetFullWidth() const { return AsChoice(GetItem()).GetWidth() + FullChoiceMargin; }

// With a width of 5 and a maximum length of 12 the editor is 13 cells wide but takes 12
// characters.
FI_STRING_WIDGET::FI_STRING_WIDGET(const Binding& binding, kit::Point at, int width)
    : WidgetOf(binding, at.x, at.y, std::max(width, MaxLength(binding.item)) + CursorCell, MaxLength(binding.item)) {}

int FI_STRING_WIDGET::GetFullWidth() const { return MaxLength(GetItem()) + FullTextMargin; }

FI_INTEGER_WIDGET::FI_INTEGER_WIDGET(const Binding& binding, kit::Point at, int width)
    : WidgetOf(binding, at.x, at.y, width + CursorCell, width + CursorCell) {}

}  // namespace kpt
