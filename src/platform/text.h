// Text helpers that do not depend on the locale.
#pragma once

#include <string>
#include <string_view>

namespace kpt {

// printf into a string. The compiler insists on a literal format, so outside text can only ever be an argument.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
constexpr char ToUpper(char c) { return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }

std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view left, std::string_view right);

}  // namespace kpt
