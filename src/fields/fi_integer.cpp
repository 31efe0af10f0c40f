/*
 * Keeps whole numbers in stored units and uses the scale only to read and write text. An entry is
 * read into 64 bits, so that a number too large for an element can still be compared with the
 * bounds and named in the message. SetValue looks at the element index alone; the bounds are
 * applied by Check and to entries that do not fit.
 */
#include "fields/fi_integer.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "fields/fi_list.h"
#include "platform/text.h"

namespace kpt {

FI_INTEGER::FI_INTEGER(const Place& place, const NumberSpec& options)
    : FI_BASE(place, options.perRow, 0, options.changed), options_(options) {}

std::int32_t FI_INTEGER::GetValue(int element) const {
  if (HasElement(element)) return Load<std::int32_t>(element);
  Report(Format("ERROR! Index %d is invalid in FI_INTEGER::GetValue()", element));
  return 0;
}

void FI_INTEGER::SetValue(std::int32_t value, int element) {
  if (!HasElement(element)) return Report(Format("ERROR! Index %d is invalid in FI_INTEGER::SetValue()", element));
  Store(element, value);
}

std::string FI_INTEGER::GetText(int element) const {
  const std::int32_t value = GetValue(element);
  return value == 0 && options_.zeroShownEmpty ? "" : options_.scale.ToText(value);
}

Verdict FI_INTEGER::TakeText(int element, FieldEvent event, std::string_view text) {
  const std::int64_t entered = options_.scale.ToScaled(text);
  // Where nought is shown as nothing, wiping the field is no entry.
  if (entered == 0 && options_.zeroShownEmpty) return Take(element, event, GetValue(element));
  if (std::in_range<std::int32_t>(entered)) return Take(element, event, static_cast<std::int32_t>(entered));

  // Bounds may depend on the value itself, so they are asked with the nearest one that can be held.
  using Limits = std::numeric_limits<std::int32_t>;
  const std::int32_t old = GetValue(element);
  // An entry of 3000000000 is held as 2147483647 while the bounds are asked, but the message names
  // the number entered.
  SetValue(entered < 0 ? Limits::min() : Limits::max(), element);
  CheckBounds(entered);
  // This path does not go through Take, so it must put the old value back itself. It refuses
  // whatever CheckBounds answers, because the number cannot be stored.
  SetValue(old, element);
  return Verdict::Refuse;
}

Verdict FI_INTEGER::Check(int element) {
  return GetList().GetProgram().busy ? Verdict::Accept : CheckBounds(GetValue(element));
}

Verdict FI_INTEGER::CheckBounds(std::int64_t value) const {
  const bool final = GetList().GetProgram().finalValidationActive;
  // In the final validation a bound that is the constant 0 is passed over: with such a minimum, -5
  // is not refused as too low.
  const auto applies = [final](const Source<std::int32_t>& bound) { return !final || !bound.IsConstant(0); };
  const auto refuse = [&](const char* relation, std::int32_t bound) {
    return GetList().Refuse(Format("ERROR! Out of bounds - %s is %s %s", options_.scale.ToText(value).c_str(), relation,
                                   options_.scale.ToText(bound).c_str()));
  };

  if (const auto lower = GetLowerBound(); value < lower && applies(options_.min)) return refuse("less than", lower);
  if (const auto upper = GetUpperBound(); value > upper && applies(options_.max)) return refuse("greater than", upper);
  // A step of 0 means no step, and testing it first avoids a division by zero. Multiples count
  // from 0, not from the lower bound: with bounds from 3 and a step of 5, the value 8 is refused.
  if (const auto step = GetBetweenBound(); step != 0 && value % step != 0) return refuse("not a multiple of", step);
  return Verdict::Accept;
}

}  // namespace kpt
