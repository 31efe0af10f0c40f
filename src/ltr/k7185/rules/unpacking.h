// What the unpackers of the line have in common.
#pragma once

#include <optional>

#include "database/item_map.h"
#include "ltr/k7185/rules/radio_types.h"

namespace kpt::k7185 {

// What one item tells the unpackers of those that follow it.
struct Unpacking {
  std::optional<int> systemCount;
  Hertz baseFrequency = 0;
  std::optional<int> lastChannel;
};

inline void Require(bool sound) {
  if (!sound) throw CorruptData();
}

// The number that item 6 gave. Without it, the items of the systems are corrupt.
int CountUnpackedSystems(FI_LIST& db);

// Reads at the cursor and moves it on. An item that ends too soon is corrupt.
int Read(RI_ITEM& item, int size = 1);
void Skip(RI_ITEM& item, int size);

constexpr int BitOf(int byte, int bit) { return byte >> bit & 1; }

// For an item that a radio may hold empty: the unpacker runs only when it is not, and can count on `size` bytes.
Converter UnlessEmpty(int size, Converter unpack);

}  // namespace kpt::k7185
