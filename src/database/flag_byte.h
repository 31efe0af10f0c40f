// Several two-valued choices that one converter carries in the bits of a byte.
#pragma once

#include <span>

#include "fields/fi_list.h"

namespace kpt {

// The lowest bit of the field's radio code lies at `bit`.
struct Flag {
  ChoiceId field;
  int bit;
};

inline int PackFlags(FI_LIST& db, std::span<const Flag> flags) {
  int byte = 0;
  for (const auto& [field, bit] : flags) byte |= (db[field].GetValue() & 1) << bit;
  return byte;
}

inline void UnpackFlags(FI_LIST& db, std::span<const Flag> flags, int byte) {
  for (const auto& [field, bit] : flags) db[field].SetValue(byte >> bit & 1);
}

}  // namespace kpt
