#pragma once

#include "database/item_map.h"
#include "fields/fi_list.h"

namespace kpt {

// Binds one field, or one column of a table, to one radio item, and converts in both directions.
class MP_ENTRY {
 public:
  MP_ENTRY(const MapRow& row, FI_BASE& field);
  MP_ENTRY(const MP_ENTRY&) = delete;
  MP_ENTRY& operator=(const MP_ENTRY&) = delete;
  virtual ~MP_ENTRY() = default;

  int GetItemNumber() const { return itemNumber_; }
  const EntrySpec& GetSpec() const { return options_; }

  void PackItem(RI_LIST& image, Version version);
  void UnpackItem(RI_LIST& image, Version version);
  // Numbers start an unpacking at 0, since several entries may each bring some of their bits.
  void ClearNumbers();

 protected:
  FI_BASE& GetField() const { return field_; }

 private:
  // The plain rules, for one row, at the item's cursor.
  virtual void Pack(RI_ITEM& item, int row) = 0;
  virtual void Unpack(RI_ITEM& item, int row) = 0;

  void PackRow(RI_ITEM& item, Version version, int row);
  void UnpackRow(RI_ITEM& item, Version version, int row);
  void UnpackRows(RI_ITEM& item, Version version, int count);
  void UnpackValues(RI_ITEM& item, Version version, int count);

  Indexes AllElements() const;
  int CountColumnValues() const;
  int CountColumnCapacity() const;
  int ReadSizeFromItem(RI_LIST& image, CountByte source) const;
  void ReportFaults(RI_ITEM& item) const;

  int itemNumber_;
  EntrySpec options_;
  FI_BASE& field_;
  FI_TABLE* table_;
};

}  // namespace kpt
