// The two networks for which a radio can hold a database, and the name of this one.
#pragma once

#include "database/item_map.h"

namespace kpt::k7150 {

Verdict DatabaseToProgramCheck(FI_LIST& db);
Verdict DatabaseToProgramChanged(FI_LIST& db, FieldEvent event);
Verdict NetworkNameChanged(FI_LIST& db, FieldEvent event);

// Takes the entry's text from all bytes of the item but the last, which only ends it.
void UnpackEndedText(const Conversion& c);

// Item 144: the name and a NUL.
void NetworkNamePack(const Conversion& c);
inline constexpr auto NetworkNameUnpack = UnpackEndedText;

}  // namespace kpt::k7150
