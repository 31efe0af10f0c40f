#pragma once

#include <string_view>

namespace kpt {

// Names a field item. The identifier of a table's column is the table's, an underscore, and its own name.
struct FieldId {
  std::string_view identifier;

  friend constexpr bool operator==(FieldId, FieldId) = default;
};

// A name that also knows the kind of its item, so that `db[handle]` has the right type.
template <class Item>
struct Handle : FieldId {};

class FI_CHOICE;
class FI_INTEGER;
class FI_STRING;
class FI_TABLE;

using ChoiceId = Handle<FI_CHOICE>;
using NumberId = Handle<FI_INTEGER>;
using TextId = Handle<FI_STRING>;
using TableId = Handle<FI_TABLE>;

}  // namespace kpt

// Declares the handle of a field, which is spelled like its identifier: FIELD(NumberId, modelCode).
#define FIELD(Kind, name)      \
  inline constexpr Kind name { \
    { #name }                  \
  }
