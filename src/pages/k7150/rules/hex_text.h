// Bytes and words that are edited as hexadecimal text.
#pragma once

#include "database/item_map.h"

namespace kpt::k7150 {

// Skips whatever is not one of '0' to '9' and 'A' to 'F'.
std::uint16_t ParseHexText(std::string_view text);

// Turns the text to upper case, and refuses it unless it is all hexadecimal digits.
Verdict CheckHexText(FI_LIST& db, TextId field);

// The entry's text as a number of the entry's size. It comes back without leading zeros.
void HexTextPack(const Conversion& c);
void HexTextUnpack(const Conversion& c);

}  // namespace kpt::k7150
