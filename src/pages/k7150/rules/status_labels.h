// The names that the radio shows for status messages.
#pragma once

#include "database/item_map.h"

namespace kpt::k7150 {

std::int32_t StatLabelsNoDefault(FI_LIST& db);
Verdict StatLabelsNoChanged(FI_LIST& db, FieldEvent event);
std::string StatLabelsMsgDefault(FI_LIST& db);
Verdict StatLabelsMsgChanged(FI_LIST& db, FieldEvent event);

// Item 134: the labels of statuses 1 to 30.
void StatLabelsMsgPack(const Conversion& c);
void StatLabelsMsgUnpack(const Conversion& c);

}  // namespace kpt::k7150
