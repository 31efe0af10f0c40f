// The boards that can be fitted to a radio, and the pages and fields that only some of them need.
#pragma once

#include <span>

#include "database/flag_byte.h"
#include "database/item_map.h"

namespace kpt::k7150 {

// The pages "Unit - UIM Setup" and "Unit - Data Parameters".
void SetDataPagesEnabled(FI_LIST& db, bool enabled);
// They serve the MAP27 board and the line interface.
void EnableDataPages(FI_LIST& db);
// A single-port board has no port B.
void EnableUimSetupPage(FI_LIST& db);

// These refuse boards that cannot be fitted together.
Verdict HandsfreeInterfaceChanged(FI_LIST& db, FieldEvent event);
Verdict UIMTypeChanged(FI_LIST& db, FieldEvent event);

// Item 129: a bit for each board from 5.01, and before that the code of the one board that is fitted.
void HandsfreeInterfacePack(const Conversion& c);
void HandsfreeInterfaceUnpack(const Conversion& c);
// The same for a program's own boards. The entry's field is the handsfree interface.
void PackOptionBoards(const Conversion& c, std::span<const Flag> boards);
void UnpackOptionBoards(const Conversion& c, std::span<const Flag> boards);

}  // namespace kpt::k7150
