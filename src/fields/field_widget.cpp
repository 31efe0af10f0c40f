#include "fields/field_widget.h"

#include "fields/fi_list.h"

namespace kpt {

void FieldWidget::Follow() {
  if (IsEdited()) ShowText(GetStoredText());
  const bool permitted = GetItem().GetList().GetProgram().accessLevel >= binding_.requiredLevel;
  object_.SetSelectable(permitted && GetItem().IsEnabled(GetElement()));
}

std::string FieldWidget::GetStoredText() const {
  return GetItem().IsShown(GetElement()) ? GetItem().GetText(GetElement()) : std::string(Placeholder);
}

}  // namespace kpt
