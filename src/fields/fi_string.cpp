/*
 * Keeps texts within the length that the options give, counted in chars. SetValue and entries from
 * a widget report a text that is too long and keep the old one, whereas SetValueCut shortens it
 * beforehand.
 */
#include "fields/fi_string.h"

#include "platform/text.h"

namespace kpt {

FI_STRING::FI_STRING(const Place& place, const TextSpec& options)
    : FI_BASE(place, options.perRow, std::string(), options.changed), options_(options) {}

std::string FI_STRING::GetValue(int element) const {
  // A wrong index reads as one space, not as an empty text.
  return CheckElement("GetValue", element) ? Load<std::string>(element) : " ";
}

void FI_STRING::SetValue(std::string_view text, int element) {
  if (CheckElement("SetValue", element) && CheckLength(text)) Store(element, std::string(text));
}

void FI_STRING::SetValueCut(std::string_view text, int element) {
  // With a length of 4, the bytes "AB", NUL, "CD" give "AB", and "ABCDEF" gives "ABCD".
  SetValue(text.substr(0, text.find('\0')).substr(0, options_.length), element);
}

Verdict FI_STRING::TakeText(int element, FieldEvent event, std::string_view text) {
  // A text that is too long is replaced by the present value, so the event still reaches Take.
  return Take(element, event, CheckLength(text) ? std::string(text) : GetValue(element));
}

bool FI_STRING::CheckElement(const char* function, int element) const {
  if (HasElement(element)) return true;
  Report(Format("ERROR! Function FI_STRING::%s\nIndex %d out of bounds, index should be no greater than %d", function,
                element, GetElementCount() - 1));
  return false;
}

bool FI_STRING::CheckLength(std::string_view text) const {
  if (std::ssize(text) <= options_.length) return true;
  Report(Format("ERROR! Function FI_STRING::SetValue\nString %s should be no longer than %d", std::string(text).c_str(),
                options_.length));
  return false;
}

}  // namespace kpt
