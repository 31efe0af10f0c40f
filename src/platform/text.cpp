/*
 * Formats text in two passes, one to measure and one to print, and folds the case of ASCII letters
 * alone.
 */
#include "platform/text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace kpt {

std::string Format(const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  const int length = std::vsnprintf(nullptr, 0, format, arguments);
  va_end(arguments);

  // A failed measurement is negative and yields an empty string.
  std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
  // The first pass used up the arguments; the extra byte in the size below is for the NUL.
  va_start(arguments, format);
  std::vsnprintf(text.data(), text.size() + 1, format, arguments);
  va_end(arguments);
  return text;
}

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = ToUpper(c);
  return upper;
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
  return std::ranges::equal(left, right, [](char a, char b) { return ToUpper(a) == ToUpper(b); });
}

}  // namespace kpt
