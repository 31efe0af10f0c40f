// The preset calls. A K7120 always has four; the other models have as many of twenty as the user defines.
#pragma once

#include "database/item_map.h"

namespace kpt::k712x {

inline constexpr int MostPresets = 20;

// Gives the table the shape that the model asks for. A preset keeps its number, unless the model lacks that.
void ResizePresetCallStrings(FI_LIST& db);

std::int32_t PresetCallStringsAccessNumDefault(FI_LIST& db);
inline constexpr std::int32_t PresetCallStringsAccessNumMax = MostPresets - 1;
Verdict PresetCallStringsAccessNumChanged(FI_LIST& db, FieldEvent event);
Verdict PresetCallStringsCallStrCheck(FI_LIST& db);

// Item 114: the strings of the despatcher button, of each of the model's presets, of the function button and of the
// external call.
void PresetCallStringsCallStrPack(const Conversion& c);
void PresetCallStringsCallStrUnpack(const Conversion& c);

}  // namespace kpt::k712x
