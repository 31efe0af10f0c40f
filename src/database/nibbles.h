// Dialled strings as half-bytes, high half first: '0' to '9' are 0 to 9, '*' is 10, '#' is 11, and 15 ends a string.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/ri_item.h"

namespace kpt {

inline constexpr std::string_view DialCharacters = "0123456789*#";

// Any other character is coded as '*'. A last byte that is half full is completed with another end mark.
Bytes PackNibbleStrings(std::span<const std::string> strings);

// The codes 12 to 14 are read as '*'. The end of the bytes also ends a string that has begun, and so does its
// `longest`th character, so that the next string begins with the half-byte after it.
std::vector<std::string> UnpackNibbleStrings(std::span<const std::uint8_t> bytes,
                                             std::size_t longest = std::string::npos);

}  // namespace kpt
