/*
 * Helps to write item maps and the converters in them.
 */
#include "database/item_map.h"

#include <algorithm>
#include <utility>

#include "fields/fi_list.h"
#include "fields/fi_table.h"

namespace kpt {

Indexes WholeRecords(const Conversion& c, TableId table, int recordSize) {
  // With 35 bytes and records of 10, at most three rows.
  return Indexes(std::min(c.item.GetSize() / recordSize, c.db[table].GetMaxRows()));
}

MapRow Entry(int item, FieldId field, EntrySpec options) { return {{item, field}, std::move(options)}; }

}  // namespace kpt
