/*
 * Keeps a choice as its position in the list of values; code and text are looked up from that
 * position. Setting by code or by text first finds the position and stores it at once, while a
 * text from a widget or a press of the button goes to Take together with its event. An element
 * index that the item lacks is reported and reads as position 0.
 */
#include "fields/fi_choice.h"

#include <algorithm>

#include "fields/fi_list.h"
#include "platform/text.h"

namespace kpt {

// An initial text that is not in the list throws std::bad_optional_access from value(). PositionOf
// reads options_, so that member must stay declared before defaultIndex_.
FI_CHOICE::FI_CHOICE(const Place& place, const ChoiceSpec& options)
    : FI_BASE(place, options.perRow, 0, options.changed),
      options_(options),
      defaultIndex_(options.initial.empty() ? 0 : PositionOf(options.initial).value()) {}

bool FI_CHOICE::SetValue(std::int32_t code, int element) {
  if (SetValueIfListed(code, element)) return true;
  // Even when the last value is selected instead, the result stays false, so the caller can tell
  // that the code was unknown.
  if (GetList().OnUnknownCode() == UnknownCode::SelectsLastValue) SetEnumPosition(LastPosition(), element);
  return false;
}

bool FI_CHOICE::SetValueIfListed(std::int32_t code, int element) {
  const auto found = std::ranges::find(options_.values, code, &ChoiceValue::code);
  if (found == options_.values.end()) return false;
  SetEnumPosition(static_cast<int>(found - options_.values.begin()), element);
  return true;
}

void FI_CHOICE::SetValueByStr(std::string_view text, int element) {
  const std::optional<int> position = PositionOf(text);
  if (!position) return ReportMisuse("SetValueByStr", "Str " + std::string(text));
  if (CheckElement("SetValueByStr", element)) Store(element, *position);
}

int FI_CHOICE::GetEnumPosition(int element) const {
  return CheckElement("GetEnumPosition", element) ? Load<std::int32_t>(element) : 0;
}

void FI_CHOICE::SetEnumPosition(int position, int element) {
  // A position outside the list is dropped without a report, unlike a wrong element. With four
  // values, 0 to 3 are stored and 4 is ignored.
  if (CheckElement("SetEnumPosition", element) && position >= 0 && position <= LastPosition()) Store(element, position);
}

Verdict FI_CHOICE::TakeText(int element, FieldEvent event, std::string_view text) {
  // Another choice counts as a change of the data even when its rules refuse it.
  if (GetKind() == FieldKind::Enum) GetList().GetProgram().dataChanged = true;
  return Take(element, event, PositionOf(text).value_or(LastPosition()));
}

std::optional<int> FI_CHOICE::PositionOf(std::string_view text) const {
  const auto found = std::ranges::find(options_.values, text, &ChoiceValue::text);
  if (found == options_.values.end()) return std::nullopt;
  return static_cast<int>(found - options_.values.begin());
}

bool FI_CHOICE::CheckElement(const char* function, int element) const {
  if (!HasElement(element)) ReportMisuse(function, Format("Index %d", element));
  return HasElement(element);
}

void FI_CHOICE::ReportMisuse(const char* function, const std::string& argument) const {
  Report(GetKind() == FieldKind::Enum ? Format("Error! %s is invalid in FI_ENUM::%s()", argument.c_str(), function)
                                      : Format("ERROR! %s is invalid in FI_BUTT::%s()", argument.c_str(), function));
}

Verdict FI_BUTT::Press(int element) {
  if (!HasElement(element)) return Verdict::Accept;
  // The remainder leads from the last value back to the first: with three values, position 2 gives
  // (2 + 1) % 3 = 0.
  return Take(element, FieldEvent::Select, (GetEnumPosition(element) + 1) % static_cast<int>(GetValues().size()));
}

}  // namespace kpt
