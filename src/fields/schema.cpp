#include "fields/schema.h"

#include <utility>

namespace kpt {

SchemaRow Number(NumberId field, NumberSpec options) { return {field, FieldKind::Integer, std::move(options)}; }
SchemaRow Choice(ChoiceId field, ChoiceSpec options) { return {field, FieldKind::Enum, std::move(options)}; }
SchemaRow Button(ChoiceId field, ChoiceSpec options) { return {field, FieldKind::Button, std::move(options)}; }
SchemaRow Text(TextId field, TextSpec options) { return {field, FieldKind::String, std::move(options)}; }
SchemaRow Table(TableId field, TableSpec options) { return {field, FieldKind::Table, std::move(options)}; }

}  // namespace kpt
