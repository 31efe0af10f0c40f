#include "pages/k7150/fields.h"
#include "pages/k7150/forms/forms.h"

namespace kpt::k7150 {

PageForm WN_UNIT_STATUS_LABELS() {
  PageForm page{.title = "Unit - Status Labels"};
  page.elements = {
      Label({.line = 1,
             .column = 25,
             .text = "   Status  \n"
                     "   Value     Label",
             .width = 25,
             .height = 2}),
      TableWindow(statLabels, {.line = 4, .column = 25, .width = 27, .height = 15}),
      Row(statLabels_no, {.column = 3, .width = 2, .help = 176}),
      Row(statLabels_msg, {.column = 13, .width = 8, .help = 177}),
  };
  return page;
}

}  // namespace kpt::k7150
