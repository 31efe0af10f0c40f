// The calls that the user makes with the despatcher button, or by a preset's number or label.
#pragma once

#include "database/item_map.h"

namespace kpt::k7150 {

Verdict DespButtonCallStrCheck(FI_LIST& db);
std::int32_t PresetNumNumDefault(FI_LIST& db);
Verdict PresetNumNumChanged(FI_LIST& db, FieldEvent event);
Verdict PresetNumLabelCheck(FI_LIST& db);
Verdict PresetNumCallStrCheck(FI_LIST& db);

// Item 10: the call strings of presets 0 to 99. Only those that have one come back as rows.
void PresetNumCallStrPack(const Conversion& c);
void PresetNumCallStrUnpack(const Conversion& c);

// Item 133: their labels. It is unpacked after item 10, into the rows that that has made.
void PresetNumLabelPack(const Conversion& c);
void PresetNumLabelUnpack(const Conversion& c);

}  // namespace kpt::k7150
