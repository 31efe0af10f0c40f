// The program's colour schemes, and the settings that choose the colours.
#pragma once

#include <string_view>

#include "kit/palette_map.h"
#include "services/services.h"

namespace kpt {

inline constexpr std::string_view SchemeKey = "FGRNDPALETTE";
inline constexpr std::string_view BackgroundKey = "BGRNDPALETTE";

// By its place in SchemeWords.
const kit::PaletteMap& ColourScheme(int number);

// A setting that names no scheme or no colour leaves the kit's own.
void ApplyStoredColours(Services& services);

}  // namespace kpt
