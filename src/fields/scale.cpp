#include "fields/scale.h"

#include <algorithm>
#include <cstdlib>

#include "platform/text.h"

namespace kpt {
namespace {

constexpr std::int64_t PowerOfTen(int exponent) { return exponent <= 0 ? 1 : 10 * PowerOfTen(exponent - 1); }

constexpr std::int64_t Saturation = PowerOfTen(17);

std::int64_t AppendDigit(std::int64_t number, char digit) { return std::min(number * 10 + (digit - '0'), Saturation); }

bool Skip(std::string_view& text, char expected) {
  if (!text.starts_with(expected)) return false;
  text.remove_prefix(1);
  return true;
}

// The next digit, or a zero for every place that the text does not fill.
char TakeDigit(std::string_view& text) {
  if (text.empty() || !IsDigit(text.front())) return '0';
  const char digit = text.front();
  text.remove_prefix(1);
  return digit;
}

}  // namespace

std::int64_t Scale::ToScaled(std::string_view text) const {
  text.remove_prefix(std::min(text.find_first_not_of(" +"), text.size()));
  const bool negative = Skip(text, '-');

  std::int64_t magnitude = 0;
  while (!text.empty() && IsDigit(text.front())) magnitude = AppendDigit(magnitude, TakeDigit(text));
  Skip(text, '.');
  for (int place = 0; place < exponent; ++place) magnitude = AppendDigit(magnitude, TakeDigit(text));
  if (TakeDigit(text) >= '5') ++magnitude;
  return negative ? -magnitude : magnitude;
}

std::string Scale::ToText(std::int64_t scaled) const {
  const std::int64_t hidden = PowerOfTen(exponent - decimals);
  const std::int64_t shown = (std::abs(scaled) + hidden / 2) / hidden;
  std::string text = Format("%0*lld", decimals + 1, static_cast<long long>(shown));
  if (decimals > 0) text.insert(text.end() - decimals, '.');
  return scaled < 0 && shown != 0 ? "-" + text : text;
}

std::int64_t Scale::WholePart(std::int64_t scaled) const { return scaled / PowerOfTen(exponent); }

}  // namespace kpt
