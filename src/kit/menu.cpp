/*
 * Makes one pop-up row per item in the same order, which lets ChosenIn use the current row as an
 * item index.
 */
#include "kit/menu.h"

namespace kpt::kit {

PopUp Menu::PopUpAt(Rect anchor, const Metrics& metrics) const {
  std::vector<PopUp::Row> rows;
  rows.reserve(items_.size());
  for (const auto& item : items_) rows.push_back({Caption::Parse(item->Text()), item->Selectable()});
  return {std::move(rows), anchor, metrics, static_cast<int>(items_.size())};
}

}  // namespace kpt::kit
