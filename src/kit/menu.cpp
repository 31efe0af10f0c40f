#include "kit/menu.h"

namespace kpt::kit {

PopUp Menu::PopUpAt(Rect anchor, Size screen) const {
  std::vector<PopUp::Row> rows;
  rows.reserve(items_.size());
  for (const auto& item : items_) rows.push_back({Caption::Parse(item->Text()), item->Selectable()});
  return {std::move(rows), anchor, screen, screen.height};
}

}  // namespace kpt::kit
