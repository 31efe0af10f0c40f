#include "pages/k7150/rules/preset_calls.h"

#include "pages/k7150/fields.h"
#include "pages/k7150/schema/schema.h"

namespace kpt::k7150 {

SchemaRows PresetCallsFields() {
  return {
      Text(despButtonCallStr, {.length = 31, .check = DespButtonCallStrCheck}),
      Table(presetNum, {.rows = {.initial = 0, .min = 0, .max = 100}}),
      Number(presetNum_num, {.initial = PresetNumNumDefault, .min = 0, .max = 99, .changed = PresetNumNumChanged}),
      Text(presetNum_label, {.length = 8, .check = PresetNumLabelCheck}),
      Text(presetNum_callStr, {.length = 31, .check = PresetNumCallStrCheck}),
  };
}

}  // namespace kpt::k7150
