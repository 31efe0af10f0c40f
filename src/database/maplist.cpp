/*
 * Converts between the fields and a radio image by running the map's entries in order. Each row
 * becomes an entry object suited to the kind of its field, and the row's use and the operation
 * decide which entries take part. During a conversion the database's current version is that of
 * the image, so converters and fix-ups see it.
 */
#include "database/maplist.h"

#include <utility>

#include "database/mp_bitfield.h"
#include "database/mp_string.h"

namespace kpt {
namespace {

// Makes a version the current one for the length of a conversion.
class VersionInForce {
 public:
  VersionInForce(FI_LIST& db, Version version) : db_(db), before_(std::exchange(VersionsOf(db).current, version)) {}
  VersionInForce(const VersionInForce&) = delete;
  VersionInForce& operator=(const VersionInForce&) = delete;
  // Runs also when a converter throws, so the earlier version returns in any case.
  ~VersionInForce() { VersionsOf(db_).current = before_; }

 private:
  FI_LIST& db_;
  Version before_;
};

// A field that is neither number nor text must be a choice; for another kind the reference cast
// throws std::bad_cast.
std::unique_ptr<MP_ENTRY> MakeEntry(const MapRow& row, FI_BASE& field) {
  if (auto* number = dynamic_cast<FI_INTEGER*>(&field)) return std::make_unique<MP_INTEGER>(row, *number);
  if (auto* text = dynamic_cast<FI_STRING*>(&field)) return std::make_unique<MP_STRING>(row, *text);
  return std::make_unique<MP_ENUM>(row, dynamic_cast<FI_CHOICE&>(field));
}

bool IsPacked(Use use) { return use == Use::PackedAndUnpacked || use == Use::PackedOnly; }

// Radio-owned data is taken from a radio, whether read or programmed, but not from a loaded file.
bool IsUnpacked(Use use, Operation operation) {
  return use == Use::RadioOwned ? operation != Operation::Load : use != Use::PackedOnly;
}

}  // namespace

MAPLIST::MAPLIST(const ItemMap& map, FI_LIST& db) : db_(db), fixUps_(map.fixUps) {
  for (const MapRow& row : map.rows) entries_.push_back(MakeEntry(row, db[row.key.field]));
}

RI_LIST MAPLIST::PackAll(Version version) {
  const VersionInForce inForce(db_, version);
  RI_LIST image;
  for (const auto& entry : entries_) {
    if (IsPacked(entry->GetSpec().use)) entry->PackItem(image, version);
  }
  return image;
}

void MAPLIST::UnpackAll(RI_LIST image, Version version, Operation operation) {
  const VersionInForce inForce(db_, version);
  // Unlike the current version, this one stays after the conversion.
  VersionsOf(db_).asRead = version;
  // Several entries may each fill some bits of one number and keep the others, so old bits must be
  // gone before the first entry runs.
  for (const auto& entry : entries_) entry->ClearNumbers();
  // The first pass takes the ordinary entries, the second those marked `unpackedLast`.
  for (const bool last : {false, true}) {
    for (const auto& entry : entries_) {
      const EntrySpec& options = entry->GetSpec();
      if (options.unpackedLast == last && IsUnpacked(options.use, operation)) entry->UnpackItem(image, version);
    }
  }
  for (const FixUp& fixUp : fixUps_) fixUp(db_, version);
}

// Runs no fix-ups, clears no numbers and goes strictly in map order.
void MAPLIST::UnpackRadioOwned(RI_LIST image, Version version) {
  const VersionInForce inForce(db_, version);
  for (const auto& entry : entries_) {
    if (entry->GetSpec().use == Use::RadioOwned) entry->UnpackItem(image, version);
  }
}

std::vector<int> MAPLIST::GetRadioOwnedItems() const {
  std::vector<int> items;
  for (const auto& entry : entries_) {
    if (entry->GetSpec().use == Use::RadioOwned) items.push_back(entry->GetItemNumber());
  }
  return items;
}

}  // namespace kpt
