#include "database/item_map.h"

#include <utility>

namespace kpt {

MapRow Entry(int item, FieldId field, EntrySpec spec) { return {{item, field}, std::move(spec)}; }

}  // namespace kpt
