// The database versions at which the layout of the line changed.
#pragma once

#include "database/version.h"

namespace kpt::k7185 {

// Each repeater and group has its own border offset, where before the system had one for all.
inline constexpr Version OwnBorderOffsets{2, 0};
// Channel blocks take the place of the fixed band plans.
inline constexpr Version BlocksInRadio{2, 1};

// The versions of the line, up to the given one.
constexpr Gate KnownVersions(Version newest) { return Between({1, 1}, {1, 2}) | Between({2, 0}, newest); }

}  // namespace kpt::k7185
