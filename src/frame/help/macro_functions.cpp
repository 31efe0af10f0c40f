/*
 * Holds the table of functions that a help macro may call on the radio database. A caller finds an
 * entry by name, reads the arguments that the entry's kind calls for, fills a MacroCall with them
 * and calls through the entry's pointer. The functions that depend on the kind of field find it
 * out by a dynamic cast, and give an empty result or 0 when the cast fails. No state is kept
 * between calls.
 */
#include "frame/help/macro_functions.h"

#include <algorithm>

#include "fields/fi_list.h"

namespace kpt {
namespace {

using Arguments = MacroFunction::Arguments;

// Null both for a field of another kind and for a call without a field, since a dynamic cast of
// null gives null.
template <class Item>
const Item* As(const MacroCall& call) {
  return dynamic_cast<const Item*>(call.item);
}

MacroResult AccessLevel(const MacroCall& call) { return call.db.GetProgram().accessLevel; }

MacroResult Data(const MacroCall& call) {
  if (const auto* number = As<FI_INTEGER>(call)) return number->GetValue(call.index);
  if (const auto* text = As<FI_STRING>(call)) return text->GetValue(call.index);
  if (const auto* choice = As<FI_CHOICE>(call)) return choice->GetValue(call.index);
  return {};
}

// Takes no element, because a default belongs to the field as a whole.
MacroResult DefaultData(const MacroCall& call) {
  if (const auto* number = As<FI_INTEGER>(call)) {
    // The default is turned from the units of the field's scale into a whole number, as
    // MacroResult has no place for a fraction.
    return static_cast<std::int32_t>(number->GetScale().WholePart(number->GetDefault()));
  }
  if (const auto* text = As<FI_STRING>(call)) return text->GetDefault();
  if (const auto* choice = As<FI_ENUM>(call)) return choice->GetDefaultCode();
  return {};
}

// The getter is a template argument, so each bound becomes a plain function whose address fits the
// table.
template <std::int32_t (FI_INTEGER::*Get)() const>
MacroResult Bound(const MacroCall& call) {
  const auto* number = As<FI_INTEGER>(call);
  return number ? MacroResult((number->*Get)()) : MacroResult();
}

MacroResult ChoiceText(const MacroCall& call) {
  const auto* choice = As<FI_CHOICE>(call);
  return choice ? MacroResult(choice->GetText(call.index)) : MacroResult();
}

// Gives 0, not an empty result, for a field without choices, so that the macro still has a number
// to reckon with.
MacroResult ChoiceCount(const MacroCall& call) {
  const auto* choice = As<FI_CHOICE>(call);
  return choice ? static_cast<std::int32_t>(choice->GetValues().size()) : 0;
}

// This function and the three after it use the field without a test, so the caller must have set
// item.
MacroResult FieldsDisplayed(const MacroCall& call) { return call.item->GetNumberDisplayed(call.index); }
MacroResult FieldsInList(const MacroCall& call) { return call.item->GetMaxCount(); }
MacroResult CurrentIndex(const MacroCall& call) { return call.db.GetFocusedField(*call.item).element; }

MacroResult CurrentIdentifier(const MacroCall& call) {
  const FI_BASE* focused = call.db.GetFocusedField(*call.item).item;
  // With no field in focus the result is an empty string, which is still a text and not the empty
  // result.
  return std::string(focused ? focused->GetId().identifier : "");
}

template <int (FI_TABLE::*Get)() const>
MacroResult OfTable(const MacroCall& call) {
  const auto* table = As<FI_TABLE>(call);
  return table ? (table->*Get)() : 0;
}

MacroResult ColumnCount(const MacroCall& call) {
  const auto* table = As<FI_TABLE>(call);
  return table ? static_cast<std::int32_t>(table->GetColumns().size()) : 0;
}

// A new function needs only a line here. Its argument kind must match what the function reads from
// the call, since nothing else ties the two together.
constexpr MacroFunction Functions[] = {
    {"GET_ACCESS_LEVEL", Arguments::None, AccessLevel},
    {"GET_DATA", Arguments::FieldAndElement, Data},
    {"GET_ENUM_STRING", Arguments::FieldAndElement, ChoiceText},
    {"NUMBER_FIELDS_DISPLAYED", Arguments::FieldAndRow, FieldsDisplayed},
    {"GET_DEFAULT_DATA", Arguments::Field, DefaultData},
    {"GET_LOWER_BOUND", Arguments::Field, Bound<&FI_INTEGER::GetLowerBound>},
    {"GET_UPPER_BOUND", Arguments::Field, Bound<&FI_INTEGER::GetUpperBound>},
    {"GET_BETWEEN_BOUND", Arguments::Field, Bound<&FI_INTEGER::GetBetweenBound>},
    {"GET_CURRENT_INDEX", Arguments::Field, CurrentIndex},
    {"NUM_ENUM_IN_LIST", Arguments::Field, ChoiceCount},
    {"NUMBER_FIELDS_IN_LIST", Arguments::Field, FieldsInList},
    {"GET_CURRENT_FIELD_IDENTIFIER", Arguments::Field, CurrentIdentifier},
    {"GET_CURRENT_ROW", Arguments::Table, OfTable<&FI_TABLE::GetCurrentRow>},
    {"NUMBER_ROWS_IN_ARRAY", Arguments::Table, OfTable<&FI_TABLE::GetRowCount>},
    {"NUMBER_COLUMNS_IN_ARRAY", Arguments::Table, ColumnCount},
};

}  // namespace

const MacroFunction* FindMacroFunction(std::string_view name) {
  // The name must match in full and in case.
  const MacroFunction* found = std::ranges::find(Functions, name, &MacroFunction::name);
  return found == std::end(Functions) ? nullptr : found;
}

}  // namespace kpt
