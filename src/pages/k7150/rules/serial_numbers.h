// The numbers by which the factory tells one radio from another.
#pragma once

#include <cstdint>
#include <optional>

#include "database/item_map.h"

namespace kpt::k7150 {

inline constexpr std::int32_t EsnDefault = 0;

// The number with which the text of the field cbsn begins, or 0; nothing while it is "Not Set".
std::optional<std::uint64_t> GetCbsn(FI_LIST& db);

// The CBSN in three bytes, and a check byte. Without a CBSN nothing is written.
void CbsnPack(const Conversion& c);
void CbsnUnpack(const Conversion& c);
// The CBSN cannot be edited, so the check byte that was read with it still holds.
void CbsnCheckBytePack(const Conversion& c);

// Byte 0 is the code. One that is not listed leaves the configuration "Not Set".
void ConfigurationUnpack(const Conversion& c);

// Item 43: the manufacturer's code, the model code, and the serial number in the low 18 bits of three bytes.
void EsnUnpack(const Conversion& c);

// Item 132: the characters, with nothing behind them.
void ChassisSrlNumUnpack(const Conversion& c);

}  // namespace kpt::k7150
