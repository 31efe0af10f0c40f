// The ANN numbering model, and the table that gives each block of prefixes its fleet structure.
#pragma once

#include <optional>

#include "database/item_map.h"
#include "pages/k7150/rules/ann_number.h"

namespace kpt::k7150 {

AnnModel GetAnnModel(FI_LIST& db);
// That of the first block that holds the prefix.
std::optional<FleetStructure> FindFleetStructureBlock(FI_LIST& db, int prefix);

std::int32_t AnnFleetStructurePrefixStartDefault(FI_LIST& db);
std::int32_t AnnFleetStructurePrefixStopDefault(FI_LIST& db);
std::int32_t AnnFleetStructurePrefixStartMin(FI_LIST& db);
std::int32_t AnnFleetStructurePrefixStartMax(FI_LIST& db);
std::int32_t AnnFleetStructurePrefixStopMin(FI_LIST& db);
std::int32_t AnnFleetStructurePrefixStopMax(FI_LIST& db);
std::int32_t AnnFleetStructureMepMax(FI_LIST& db);

// These tell of a clash with another block, but let the value stand.
Verdict AnnFleetStructurePrefixStartChanged(FI_LIST& db, FieldEvent event);
Verdict AnnFleetStructurePrefixStopChanged(FI_LIST& db, FieldEvent event);

// Only these versions keep the model in item 138 and the interfleet parties in item 139. Later ones use 147 and 148.
inline constexpr Gate EarlyAnnItems = Between({3, 1}, {3, 2});
inline constexpr Gate LaterAnnItems = From({3, 3});

// Item 138: the model in one byte. From 3.20 the item is four bytes of nought.
void AnnNumModelItem138Pack(const Conversion& c);
void AnnNumModelItem138Unpack(const Conversion& c);

// Item 140, for each row: the first prefix, the last prefix, and a byte with FPP in its high half and MEP in its low.
void AnnFleetStructurePack(const Conversion& c);
void AnnFleetStructureUnpack(const Conversion& c);

}  // namespace kpt::k7150
