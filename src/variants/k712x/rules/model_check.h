// Which radios and files the program takes. Each names its model, and the user may have chosen no other.
#pragma once

#include "database/database.h"

namespace kpt::k712x {

inline constexpr Version Newest{5, 1};

// An accepted radio or file also selects its model.
std::optional<Version> CheckRadioModel(FI_LIST& db, const Identity& identity, Operation operation);
int CountDatabases(const Identity& identity);
// Empty while no model is chosen.
std::string GetModelHeaderText(FI_LIST& db);

}  // namespace kpt::k712x
