// The strings that the radio dials for its buttons and presets, stored back to back as half-bytes.
#pragma once

#include <string>
#include <vector>

#include "database/item_map.h"

namespace kpt::k7150 {

// `subject` names the field in the message.
Verdict CheckCallStringChars(FI_LIST& db, TextId field, std::string_view subject);

// Writes the strings at the item's cursor. A '#' that ends a string is not stored.
void PackCallStrings(RI_ITEM& item, std::vector<std::string> strings);
// Gives exactly `count` strings; those that the item lacks are empty.
std::vector<std::string> UnpackCallStrings(const RI_ITEM& item, int count);

// Item 114: the strings of the despatcher button, the function button and the external call.
void ButtonCallStringsPack(const Conversion& c);
void ButtonCallStringsUnpack(const Conversion& c);

// The same, followed by the string of the SDM despatcher, which radios use from 3.21.
void CallStringsPack(const Conversion& c);
void CallStringsUnpack(const Conversion& c);

}  // namespace kpt::k7150
