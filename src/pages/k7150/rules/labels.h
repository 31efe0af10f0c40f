// The names by which the user picks presets and statuses, typed on the radio's keypad.
#pragma once

#include <string>
#include <vector>

#include "database/item_map.h"

namespace kpt::k7150 {

// Whether another row's label is typed with the same keys as the current row's.
bool IsLabelTaken(FI_LIST& db, TextId column);

// Each label is its characters and the byte 0F. The end of the item also ends a label that has begun.
void PackLabels(RI_ITEM& item, const std::vector<std::string>& labels);
std::vector<std::string> UnpackLabels(const RI_ITEM& item);

}  // namespace kpt::k7150
