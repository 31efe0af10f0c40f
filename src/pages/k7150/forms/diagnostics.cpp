#include "pages/k7150/fields.h"
#include "pages/k7150/forms/forms.h"

namespace kpt::k7150 {

PageForm WN_UNIT_DIAGNOSTICS() {
  PageForm page{.title = "Unit - Diagnostics", .level = 4};
  page.elements = {
      Row(resetAfterError, {.line = 7, .label = {"Reset After Error", 4}, .level = 4, .column = 40, .help = 107}),
  };
  return page;
}

}  // namespace kpt::k7150
