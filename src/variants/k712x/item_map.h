#pragma once

#include "database/item_map.h"
#include "fields/schema.h"

namespace kpt::k712x {

// The layout of a K712X's database: the K7150's entries for the fields of the schema, and what differs in them.
ItemMap BuildMapList(const Schema& schema);

}  // namespace kpt::k712x
