/*
 * Supplies upper limits that are read from nc1C, nc1T, nc2C and nc2T at each call, so that each
 * limit follows its field.
 */
#include "pages/k7150/rules/network_parameters.h"

#include "fields/fi_list.h"
#include "pages/k7150/fields.h"

namespace kpt::k7150 {

std::int32_t Nx1CMax(FI_LIST& db) { return db[nc1C].GetValue(); }
std::int32_t Nx1TMax(FI_LIST& db) { return db[nc1T].GetValue(); }
std::int32_t Nx2CMax(FI_LIST& db) { return db[nc2C].GetValue(); }
std::int32_t Nx2TMax(FI_LIST& db) { return db[nc2T].GetValue(); }

}  // namespace kpt::k7150
