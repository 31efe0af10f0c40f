/*
 * Carries one map row between its field and its item, leaving the coding of values to Pack and
 * Unpack of the subclasses or to the row's converters. It handles what they share: version gates,
 * the walk over table rows, the number of values and the reporting of faults. The item's cursor
 * links the steps, since each row goes on where the last one stopped.
 */
#include "database/mp_entry.h"

#include <algorithm>

#include "platform/text.h"

namespace kpt {

MP_ENTRY::MP_ENTRY(const MapRow& row, FI_BASE& field)
    : itemNumber_(row.key.item),
      options_(row.options),
      field_(field),
      table_(options_.rowsOf ? &field.GetList()[*options_.rowsOf] : nullptr) {
  // The rows must be those of the field's own table. Otherwise the entry is reported and goes on
  // as one without rows.
  if (table_ && table_ != field.GetTable()) {
    field.GetList().Report("ERROR! Item does not exist in array, error in MAPLIST");
    table_ = nullptr;
  }
}

void MP_ENTRY::PackItem(RI_LIST& image, Version version) {
  // Must be asked before FindOrAdd, which creates the item. That happens ahead of the gates, so a
  // closed gate still leaves an empty item in the image.
  const bool isNew = !image.Find(itemNumber_);
  RI_ITEM& packed = image.FindOrAdd(itemNumber_);
  if (!options_.gate.IsOpen(version) || !options_.packGate.IsOpen(version)) return;

  // An entry that writes nothing must leave the item as the entries before it did, so it works on a copy.
  RI_ITEM item(itemNumber_, packed.GetBuffer());
  // The first entry of an item asks for room for all possible rows, later ones only for the values
  // in use. With 16 rows possible, 3 in use and one 2-byte value in each, that is 32 against 6.
  item.Grow((isNew ? CountColumnCapacity() : CountColumnValues()) * options_.size);
  for (const int row : table_ ? table_->Rows() : Indexes(1)) PackRow(item, version, row);
  ReportFaults(item);
  // Nothing was written, so the copy is dropped.
  if (item.cursor == 0) return;
  item.Truncate(item.cursor);
  packed = std::move(item);
}

void MP_ENTRY::UnpackItem(RI_LIST& image, Version version) {
  RI_ITEM* item = image.Find(itemNumber_);
  // In these cases the field keeps the value it had.
  if (!item || !options_.gate.IsOpen(version) || !options_.unpackGate.IsOpen(version)) return;
  // Also guards the division below.
  if (options_.size < 1) {
    return field_.GetList().Report(Format("ERROR! Size in mapList is 0  - Item %d not read", itemNumber_));
  }

  // Seven bytes at 2 to a value count as 3, and an item shorter than one value still counts as 1.
  const int count =
      options_.countFrom ? ReadSizeFromItem(image, *options_.countFrom) : std::max(item->GetSize() / options_.size, 1);
  // Numbers are left alone because another entry may already have put its bits into them;
  // ClearNumbers resets them beforehand.
  if (field_.GetKind() != FieldKind::Integer) {
    for (const int element : AllElements()) field_.SetDefault(element);
  }
  // Several entries may read the same item, each from its start.
  item->cursor = 0;
  if (table_) {
    UnpackRows(*item, version, count);
  } else {
    UnpackValues(*item, version, count);
  }
  ReportFaults(*item);
}

void MP_ENTRY::ClearNumbers() {
  if (auto* number = dynamic_cast<FI_INTEGER*>(&field_)) {
    for (const int element : AllElements()) number->SetValue(0, element);
  }
}

void MP_ENTRY::PackRow(RI_ITEM& item, Version version, int row) {
  if (!options_.pack) return Pack(item, row);
  options_.pack({field_.GetList(), item, version, field_, options_.size, row});
}

void MP_ENTRY::UnpackRow(RI_ITEM& item, Version version, int row) {
  if (!options_.unpack) return Unpack(item, row);
  options_.unpack({field_.GetList(), item, version, field_, options_.size, row});
}

void MP_ENTRY::UnpackRows(RI_ITEM& item, Version version, int count) {
  const int limit = options_.countFrom ? std::min(count, table_->GetMaxRows()) : table_->GetMaxRows();
  // Without a count byte the table starts at 0 rows, which lets the check after the loop tell
  // whether a converter set the number.
  table_->SetRowCount(options_.countFrom ? count : 0);
  int row = 0;
  while (row < limit && item.cursor < item.GetSize()) UnpackRow(item, version, row++);
  // A converter may have set the count itself.
  if (table_->GetRowCount() == 0) table_->SetRowCount(row);
}

void MP_ENTRY::UnpackValues(RI_ITEM& item, Version version, int count) {
  // A converter knows the item's true shape, which need not be a row of values.
  if (count > field_.GetMaxCount() && !options_.unpack) {
    field_.GetList().Report(Format("ERROR! Cannot map more than %d values", field_.GetMaxCount()));
  }
  // Comes before the unpacking, so a number that a converter sets itself stands.
  if (!field_.GetTable()) field_.SetNumberDisplayed(count);
  UnpackRow(item, version, 0);
}

// Without `rowsOf` only the slots of row 0 belong to the entry, even if its field lies in a table.
Indexes MP_ENTRY::AllElements() const { return table_ ? Indexes(field_.GetElementCount()) : field_.SlotsOf(0); }

int MP_ENTRY::CountColumnValues() const {
  int values = 0;
  for (const int row : table_ ? table_->Rows() : Indexes(1)) values += field_.GetNumberDisplayed(row);
  return values;
}

int MP_ENTRY::CountColumnCapacity() const { return (table_ ? table_->GetMaxRows() : 1) * field_.GetMaxCount(); }

int MP_ENTRY::ReadSizeFromItem(RI_LIST& image, CountByte source) const {
  RI_ITEM* item = image.Find(source.item);
  if (!item) {
    field_.GetList().Report(Format("ERROR! Item does not exist, cannot Read Size From Item no %d", source.item));
    // For a table, a count of 0 means that no row is unpacked.
    return 0;
  }
  const int count = item->GetData(source.index);
  // UnpackItem reports only the faults of its own item, so those of the counting item are reported
  // here.
  ReportFaults(*item);
  return count;
}

void MP_ENTRY::ReportFaults(RI_ITEM& item) const {
  for (const std::string& fault : item.TakeFaults()) field_.GetList().Report(fault);
}

}  // namespace kpt
