#pragma once

#include "fields/callbacks.h"

namespace kpt::k7185 {

// Validates every system with its repeaters and groups, and normalises the IDs of conventional groups.
Verdict CurrentSystemTypeCheck(FI_LIST& db);

// The band plans of an older radio may lack a channel that the channel blocks have. Throws PackRefused if so.
void RequireBandChannels(FI_LIST& db);

}  // namespace kpt::k7185
