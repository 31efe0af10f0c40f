#pragma once

#include "database/mp_entry.h"

namespace kpt {

// An entry whose values are texts. Without a coding it converts through its converters alone.
class MP_STRING final : public MP_ENTRY {
 public:
  MP_STRING(const MapRow& row, FI_STRING& field) : MP_ENTRY(row, field), string_(field) {}

 private:
  void Pack(RI_ITEM& item, int row) override;
  void Unpack(RI_ITEM& item, int row) override;

  void PackDigits(RI_ITEM& item, int row);
  void UnpackDigits(RI_ITEM& item, int row);
  // The characters that one value has room for.
  int GetRoom() const;

  FI_STRING& string_;
};

}  // namespace kpt
