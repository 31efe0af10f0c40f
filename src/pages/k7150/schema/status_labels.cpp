#include "pages/k7150/fields.h"
#include "pages/k7150/schema/schema.h"

namespace kpt::k7150 {

SchemaRows StatusLabelsFields() {
  return {
      Table(statLabels, {.rows = {.initial = 0, .min = 0, .max = 30}}),
      Number(statLabels_no, {.min = 1, .max = 30}),
      Text(statLabels_msg, {.length = 8}),
  };
}

}  // namespace kpt::k7150
