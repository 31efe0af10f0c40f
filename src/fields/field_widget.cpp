#include "fields/field_widget.h"

#include <algorithm>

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

void WidenFields(std::span<const std::unique_ptr<kit::Object>> objects, int windowWidth) {
  for (const auto& object : objects) {
    const auto* widget = dynamic_cast<const FieldWidget*>(object.get());
    // Fields that stand side by side in a row come and go, and all keep one width.
    if (!widget || widget->GetItem().GetMaxCount() > 1) continue;

    kit::Rect area = object->Area();
    int next = windowWidth;
    for (const auto& other : objects) {
      const kit::Rect place = other->Area();
      if (place.left > area.left && place.top <= area.top && area.top < place.Bottom())
        next = std::min(next, place.left);
    }
    area.width = std::max(area.width, std::min(widget->GetFullWidth(), next - 1 - area.left));
    object->SetArea(area);
  }
}

}  // namespace kpt
