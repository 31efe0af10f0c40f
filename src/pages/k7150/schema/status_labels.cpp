#include "pages/k7150/rules/status_labels.h"

#include "pages/k7150/fields.h"
#include "pages/k7150/schema/schema.h"

namespace kpt::k7150 {

SchemaRows StatusLabelsFields() {
  return {
      Table(statLabels, {.rows = {.initial = 0, .min = 0, .max = 30}}),
      Number(statLabels_no, {.initial = StatLabelsNoDefault, .min = 1, .max = 30, .changed = StatLabelsNoChanged}),
      Text(statLabels_msg, {.length = 8, .initial = StatLabelsMsgDefault, .changed = StatLabelsMsgChanged}),
  };
}

}  // namespace kpt::k7150
