#include "pages/k7150/fields.h"
#include "pages/k7150/schema/schema.h"

namespace kpt::k7150 {

SchemaRows PresetCallsFields() {
  return {
      Text(despButtonCallStr, {.length = 31}),      Table(presetNum, {.rows = {.initial = 0, .min = 0, .max = 100}}),
      Number(presetNum_num, {.min = 0, .max = 99}), Text(presetNum_label, {.length = 8}),
      Text(presetNum_callStr, {.length = 31}),
  };
}

}  // namespace kpt::k7150
