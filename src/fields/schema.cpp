#include "fields/schema.h"

#include <utility>

namespace kpt {

SchemaRow Number(NumberId field, NumberSpec spec) { return {field, FieldKind::Integer, std::move(spec)}; }
SchemaRow Choice(ChoiceId field, ChoiceSpec spec) { return {field, FieldKind::Enum, std::move(spec)}; }
SchemaRow Button(ChoiceId field, ChoiceSpec spec) { return {field, FieldKind::Button, std::move(spec)}; }
SchemaRow Text(TextId field, TextSpec spec) { return {field, FieldKind::String, std::move(spec)}; }
SchemaRow Table(TableId field, TableSpec spec) { return {field, FieldKind::Table, std::move(spec)}; }

}  // namespace kpt
