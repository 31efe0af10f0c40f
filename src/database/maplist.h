#pragma once

#include <memory>
#include <vector>

#include "database/mp_entry.h"

namespace kpt {

// What is being done with a radio image.
enum class Operation { Read, Program, Load };

// All entries of a program's item map: turns the fields into a radio image of a given version, and back.
class MAPLIST {
 public:
  MAPLIST(const ItemMap& map, FI_LIST& db);

  // Items that the version lacks are in the image, but empty. May throw PackRefused.
  RI_LIST PackAll(Version version);
  // These may throw CorruptData, with the fields half done.
  void UnpackAll(RI_LIST image, Version version, Operation operation);
  void UnpackRadioOwned(RI_LIST image, Version version);

  // The item of every radio-owned entry, in the order of the map.
  std::vector<int> GetRadioOwnedItems() const;

 private:
  FI_LIST& db_;
  std::vector<std::unique_ptr<MP_ENTRY>> entries_;
  std::vector<FixUp> fixUps_;
};

}  // namespace kpt
