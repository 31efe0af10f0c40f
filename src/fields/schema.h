// The table from which a program's field items are built.
#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fields/callbacks.h"
#include "fields/field_id.h"
#include "fields/field_manners.h"
#include "fields/row_list.h"
#include "fields/scale.h"

namespace kpt {

// A setting that is either a constant or asked of a rule each time it is needed.
template <class Value, class Constant = Value>
class Source {
 public:
  Source(Constant constant) : constant_(constant) {}
  template <std::invocable<FI_LIST&> Rule>
  Source(Rule rule) : rule_(rule) {}

  Value Get(FI_LIST& db) const { return rule_ ? rule_(db) : Value(constant_); }
  bool IsConstant(Constant value) const { return !rule_ && constant_ == value; }

 private:
  Constant constant_{};
  std::function<Value(FI_LIST&)> rule_;
};

// How many rows a table has, or how many fields an item shows side by side in one row.
struct Count {
  int initial = 1;
  int min = 1;
  int max = 1;
};

struct Repetition {
  Count fields;
  int spacing = 0;  // Cells between two fields, beyond the one that always parts them.
};

// Defaults, bounds and steps are in stored units.
struct NumberSpec {
  Source<std::int32_t> initial = 0;
  Source<std::int32_t> min = 0;
  Source<std::int32_t> max = 0;
  Source<std::int32_t> step = 1;
  Scale scale;
  bool zeroShownEmpty = false;
  ChangedRule changed;
  Repetition perRow;
};

struct ChoiceValue {
  std::string_view text;
  std::int32_t code;  // What the radio stores.
};

struct ChoiceSpec {
  int width = 0;
  std::span<const ChoiceValue> values;
  std::string_view initial;  // The first value, unless another is named.
  CheckRule check;
  ChangedRule changed;
  Repetition perRow;
};

struct TextSpec {
  int length = 0;
  Source<std::string, const char*> initial = "";
  CheckRule check;
  ChangedRule changed;
  Repetition perRow;
};

struct TableSpec {
  Count rows;
  Condition mayInsert;  // Asked besides the row limit.
  Action rowsChanged;   // Runs when the user has inserted or deleted a row.
};

enum class FieldKind { Integer, String, Enum, Button, Table };

struct SchemaRow {
  FieldId field;
  FieldKind kind;
  std::variant<NumberSpec, ChoiceSpec, TextSpec, TableSpec> options;

  FieldId GetKey() const { return field; }
};

SchemaRow Number(NumberId field, NumberSpec options);
SchemaRow Choice(ChoiceId field, ChoiceSpec options);
SchemaRow Button(ChoiceId field, ChoiceSpec options);
SchemaRow Text(TextId field, TextSpec options);
// The table's columns are the rows that follow it.
SchemaRow Table(TableId field, TableSpec options);

using SchemaRows = RowList<SchemaRow>;

// What a choice does with a radio code that none of its values has.
enum class UnknownCode { SelectsLastValue, KeepsValue };

struct Schema {
  SchemaRows rows;
  std::vector<Action> afterDefaults;  // Run in order each time all fields have taken their defaults.
  std::any traits;                    // The constants in which programs that share rules differ.
  UnknownCode unknownCode = UnknownCode::SelectsLastValue;
  FieldManners manners;

  NumberSpec& operator[](NumberId field) { return std::get<NumberSpec>(rows[field].options); }
  ChoiceSpec& operator[](ChoiceId field) { return std::get<ChoiceSpec>(rows[field].options); }
  TextSpec& operator[](TextId field) { return std::get<TextSpec>(rows[field].options); }
  TableSpec& operator[](TableId field) { return std::get<TableSpec>(rows[field].options); }
};

// The value lists of plain switches. The inverted ones are for bits that bar something.
inline constexpr ChoiceValue DisabledEnabled[] = {{"Disabled", 0}, {"Enabled", 1}};
inline constexpr ChoiceValue EnabledDisabled[] = {{"Enabled", 1}, {"Disabled", 0}};
inline constexpr ChoiceValue DisabledEnabledInverted[] = {{"Disabled", 1}, {"Enabled", 0}};
inline constexpr ChoiceValue EnabledDisabledInverted[] = {{"Enabled", 0}, {"Disabled", 1}};

}  // namespace kpt
