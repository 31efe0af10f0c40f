// The pieces from which the rules of every program are made.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "fields/fi_list.h"

namespace kpt {

// A list of fields, written in place or kept in an array.
class Fields {
 public:
  Fields(std::initializer_list<FieldId> fields) : fields_(fields.begin(), fields.size()) {}
  template <std::size_t Size>
  Fields(const FieldId (&fields)[Size]) : fields_(fields) {}

  auto begin() const { return fields_.begin(); }
  auto end() const { return fields_.end(); }

 private:
  std::span<const FieldId> fields_;
};

// The element of the field that lies in its table's current row, or 0 outside a table.
int CurrentElement(const FI_BASE& field);

template <class Item>
auto CurrentValue(FI_LIST& db, Handle<Item> field) {
  return db[field].GetValue(CurrentElement(db[field]));
}

void SetEnabled(FI_LIST& db, Fields fields, bool enabled, int row = 0);
void SetLocked(FI_LIST& db, Fields fields, bool locked);
void SetDefaults(FI_LIST& db, Fields fields);

// These work on the current element, and post the message when they refuse.
Verdict CheckCharacters(FI_LIST& db, TextId field, std::string_view allowed, std::string_view message);
Verdict CheckUnique(FI_LIST& db, NumberId column, std::string_view message);
void MakeUpperCase(FI_LIST& db, TextId field);

// For a new row: the lowest number from `first` on that no other row has.
std::int32_t LowestFreeNumber(FI_LIST& db, NumberId column, std::int32_t first);

}  // namespace kpt
