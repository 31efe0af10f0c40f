// The one option board that a radio can have.
#pragma once

#include "fields/callbacks.h"

namespace kpt::r211 {

// The pages "Unit - UIM Setup" and "Unit - Data Parameters" serve the line interface alone.
void EnablePagesOfBoard(FI_LIST& db);
Verdict OptBrdTypeChanged(FI_LIST& db, FieldEvent event);

}  // namespace kpt::r211
