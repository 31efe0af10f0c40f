#include "ltr/k7185/rules/unpacking.h"

#include <utility>

#include "fields/fi_list.h"

namespace kpt::k7185 {

int CountUnpackedSystems(FI_LIST& db) {
  const std::optional<int> count = db.State<Unpacking>().systemCount;
  Require(count.has_value());
  return *count;
}

int Read(RI_ITEM& item, int size) {
  Skip(item, size);
  return static_cast<int>(item.GetNumberAt(item.cursor - size, size));
}

void Skip(RI_ITEM& item, int size) {
  item.cursor += size;
  Require(item.cursor <= item.GetSize());
}

Converter UnlessEmpty(int size, Converter unpack) {
  return [size, unpack = std::move(unpack)](const Conversion& c) {
    if (c.item.GetSize() == 0) return;
    Require(c.item.GetSize() >= size);
    unpack(c);
  };
}

}  // namespace kpt::k7185
