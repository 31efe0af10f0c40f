// What a help macro can ask of the radio database.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace kpt {

class FI_BASE;
class FI_LIST;

// Nothing where a function has no meaning for the kind of field.
using MacroResult = std::variant<std::monostate, std::int32_t, std::string>;

struct MacroCall {
  const FI_LIST& db;
  const FI_BASE* item = nullptr;
  int index = 0;
};

struct MacroFunction {
  enum class Arguments { None, Field, Table, FieldAndElement, FieldAndRow };

  std::string_view name;
  Arguments arguments;
  MacroResult (*evaluate)(const MacroCall& call);
};

// Null for a name that no function has.
const MacroFunction* FindMacroFunction(std::string_view name);

}  // namespace kpt
