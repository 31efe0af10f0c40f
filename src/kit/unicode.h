// Between the program's UTF-8 and the screen's one code point to a cell.
#pragma once

#include <string>
#include <string_view>

namespace kpt::kit {

// Loses nothing: a byte that is not UTF-8 becomes a code that ToUtf8() turns back into the same byte.
std::u32string FromUtf8(std::string_view text);
std::string ToUtf8(std::u32string_view text);

// The text with a placeholder for every control character, invisible character and byte that was not UTF-8.
std::u32string Printable(std::u32string_view text);

// The number of cells that the text takes.
int TextWidth(std::string_view text);

}  // namespace kpt::kit
