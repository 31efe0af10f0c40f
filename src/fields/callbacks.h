// The shapes of the rules that a schema binds to its fields.
#pragma once

#include <functional>
#include <string>

namespace kpt {

class FI_LIST;

// Why a field's rules run. A combo box knows only Chosen and Leave; the other widgets never give Chosen.
enum class FieldEvent {
  Current,  // The field gets the focus.
  Select,   // The entry is confirmed with Enter, or the button is pressed.
  Chosen,   // A combo box gets the focus, or gets it back from its list.
  Leave,    // The field loses the focus.
};

// The events that may bring a new value.
constexpr bool IsEntry(FieldEvent event) { return event != FieldEvent::Current; }

// The events with which a field gets the focus.
constexpr bool IsArrival(FieldEvent event) { return event == FieldEvent::Current || event == FieldEvent::Chosen; }

enum class Verdict { Accept, Refuse };

// Judges the stored value, on every entry and when a page is validated.
using CheckRule = std::function<Verdict(FI_LIST& db)>;
// Reacts to a value that has passed its check. It does not run when a page is validated.
using ChangedRule = std::function<Verdict(FI_LIST& db, FieldEvent event)>;
using TextRule = std::function<std::string(FI_LIST& db)>;
using Condition = std::function<bool(FI_LIST& db)>;
using Action = std::function<void(FI_LIST& db)>;

}  // namespace kpt
