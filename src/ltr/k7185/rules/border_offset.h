// The rules that carry a border offset between the current system, its repeaters and its groups. They act only on a new
// value, so that passing one field undoes no setting of another.
#pragma once

#include "fields/callbacks.h"
#include "fields/field_id.h"

namespace kpt::k7185 {

// The switch of the system, which both pages show, sets those of all repeaters and groups.
Verdict BorderOffsetChanged(FI_LIST& db, FieldEvent event);
Verdict BorderOffsetGPChanged(FI_LIST& db, FieldEvent event);

// The rules for a column of channels or of border offsets: a repeater and a group on one channel keep the same setting.
ChangedRule RptrChannelsChanged(FieldId column);
ChangedRule GroupDataChanged(FieldId column);

}  // namespace kpt::k7185
