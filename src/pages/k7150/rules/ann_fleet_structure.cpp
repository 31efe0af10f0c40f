#include "pages/k7150/rules/ann_fleet_structure.h"

#include <algorithm>
#include <vector>

#include "fields/common_rules.h"
#include "pages/k7150/fields.h"

namespace kpt::k7150 {
namespace {

constexpr int NoPrefixLeft = 128;
constexpr int MostFppAndMep = 10;
constexpr Version Item138Blank{3, 20};

struct PrefixBlock {
  std::int32_t start;
  std::int32_t stop;

  bool Holds(std::int32_t prefix) const { return start <= prefix && prefix <= stop; }
  bool Holds(PrefixBlock other) const { return start <= other.start && other.stop <= stop; }
};

int GetHighestPrefix(FI_LIST& db) { return NP_ANN_NUMBER::GetHighestPrefix(GetAnnModel(db)); }

PrefixBlock BlockOf(FI_LIST& db, int row) {
  return {db[annFleetStructure_prefixStart].GetValue(row), db[annFleetStructure_prefixStop].GetValue(row)};
}

std::vector<PrefixBlock> BlocksBut(FI_LIST& db, int exceptRow) {
  std::vector<PrefixBlock> blocks;
  for (const int row : db[annFleetStructure].Rows()) {
    if (row != exceptRow) blocks.push_back(BlockOf(db, row));
  }
  return blocks;
}

PrefixBlock CurrentBlock(FI_LIST& db) { return BlockOf(db, db[annFleetStructure].GetCurrentRow()); }
std::vector<PrefixBlock> OtherBlocks(FI_LIST& db) { return BlocksBut(db, db[annFleetStructure].GetCurrentRow()); }

PrefixBlock GetNextFreePrefixBlock(FI_LIST& db) {
  const int highest = GetHighestPrefix(db);
  if (db[annFleetStructure].GetRowCount() <= 1) return {0, highest};
  std::int32_t used = 0;
  for (const PrefixBlock block : BlocksBut(db, db[annFleetStructure].GetNewRow())) used = std::max(used, block.stop);
  return used < highest ? PrefixBlock{used + 1, highest} : PrefixBlock{NoPrefixLeft, NoPrefixLeft};
}

// A block that lies wholly within another needs no test of its own: so does the end that was entered.
void ReportClash(FI_LIST& db, std::int32_t entered, std::string_view reversed, std::string_view contained) {
  const PrefixBlock current = CurrentBlock(db);
  const std::vector<PrefixBlock> others = OtherBlocks(db);
  if (current.start > current.stop) {
    db.PostFieldError(reversed);
  } else if (std::ranges::any_of(others, [&](PrefixBlock other) { return other.Holds(entered); })) {
    db.PostFieldError(contained);
  } else if (std::ranges::any_of(others, [&](PrefixBlock other) { return current.Holds(other); })) {
    db.PostFieldError("ERROR! Current Prefix block contains another Prefix block");
  }
}

}  // namespace

AnnModel GetAnnModel(FI_LIST& db) { return static_cast<AnnModel>(db[annNumModel].GetValue()); }

std::optional<FleetStructure> FindFleetStructureBlock(FI_LIST& db, int prefix) {
  for (const int row : db[annFleetStructure].Rows()) {
    if (BlockOf(db, row).Holds(prefix)) {
      return FleetStructure{db[annFleetStructure_fpp].GetValue(row), db[annFleetStructure_mep].GetValue(row)};
    }
  }
  return std::nullopt;
}

std::int32_t AnnFleetStructurePrefixStartDefault(FI_LIST& db) { return GetNextFreePrefixBlock(db).start; }
std::int32_t AnnFleetStructurePrefixStopDefault(FI_LIST& db) { return GetNextFreePrefixBlock(db).stop; }

std::int32_t AnnFleetStructurePrefixStartMin(FI_LIST& db) {
  std::int32_t min = 0;
  for (const PrefixBlock other : OtherBlocks(db)) {
    if (other.start <= CurrentBlock(db).start) min = other.stop + 1;
  }
  return min;
}

std::int32_t AnnFleetStructurePrefixStopMax(FI_LIST& db) {
  std::int32_t max = GetHighestPrefix(db);
  for (const PrefixBlock other : OtherBlocks(db)) {
    if (other.stop >= CurrentBlock(db).stop) max = other.start - 1;
  }
  return max;
}

std::int32_t AnnFleetStructurePrefixStartMax(FI_LIST& db) { return AnnFleetStructurePrefixStopMax(db); }
std::int32_t AnnFleetStructurePrefixStopMin(FI_LIST& db) { return CurrentBlock(db).start; }
std::int32_t AnnFleetStructureMepMax(FI_LIST& db) { return MostFppAndMep - CurrentValue(db, annFleetStructure_fpp); }

Verdict AnnFleetStructurePrefixStartChanged(FI_LIST& db, FieldEvent event) {
  if (IsEntry(event)) {
    ReportClash(db, CurrentBlock(db).start, "ERROR! Start Prefix must be less than or equal to Stop Prefix",
                "ERROR! Start Prefix is contained within another block");
  }
  return Verdict::Accept;
}

Verdict AnnFleetStructurePrefixStopChanged(FI_LIST& db, FieldEvent event) {
  if (IsEntry(event)) {
    ReportClash(db, CurrentBlock(db).stop, "ERROR! Stop Prefix must be greater than or equal to Start Prefix",
                "ERROR! Stop Prefix is contained within another block");
  }
  return Verdict::Accept;
}

void AnnNumModelItem138Pack(const Conversion& c) {
  if (EarlyAnnItems.IsOpen(c.version)) c.item.Append(c.db[annNumModel].GetValue());
  if (c.version >= Item138Blank) c.item.cursor = c.valueSize;
}

void AnnNumModelItem138Unpack(const Conversion& c) { c.db[annNumModel].SetValue(c.item.GetData(0)); }

void AnnFleetStructurePack(const Conversion& c) {
  const PrefixBlock block = BlockOf(c.db, c.row);
  c.item.Append(block.start);
  c.item.Append(block.stop);
  c.item.Append(c.db[annFleetStructure_fpp].GetValue(c.row) << 4 | c.db[annFleetStructure_mep].GetValue(c.row));
}

void AnnFleetStructureUnpack(const Conversion& c) {
  c.db[annFleetStructure_prefixStart].SetValue(c.item.GetData(c.item.cursor++), c.row);
  c.db[annFleetStructure_prefixStop].SetValue(c.item.GetData(c.item.cursor++), c.row);
  const int structure = c.item.GetData(c.item.cursor++);
  c.db[annFleetStructure_fpp].SetValue(structure >> 4, c.row);
  c.db[annFleetStructure_mep].SetValue(structure & 0x0F, c.row);
}

}  // namespace kpt::k7150
