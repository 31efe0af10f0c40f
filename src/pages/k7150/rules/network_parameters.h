// An error check cannot allow more bad codewords than its sample holds.
#pragma once

#include "fields/callbacks.h"

namespace kpt::k7150 {

std::int32_t Nx1CMax(FI_LIST& db);
std::int32_t Nx1TMax(FI_LIST& db);
std::int32_t Nx2CMax(FI_LIST& db);
std::int32_t Nx2TMax(FI_LIST& db);

}  // namespace kpt::k7150
