// Free texts that the radio shows on its display.
#pragma once

#include "database/item_map.h"

namespace kpt::k7150 {

// Turns an entry to upper case, and refuses one with a character that the display lacks.
Verdict CheckDisplayText(FI_LIST& db, FieldEvent event, TextId field, std::string_view message);

// The entry's text and a NUL. The item's last byte only ends the text, whatever it holds.
void EndedTextPack(const Conversion& c);
void EndedTextUnpack(const Conversion& c);

}  // namespace kpt::k7150
