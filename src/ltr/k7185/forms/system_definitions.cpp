/*
 * Lays out the list of systems, a table of number and type, with a heading above it and the hint
 * for inserting and deleting rows below. The columns of both fields count from the window.
 */
#include "ltr/k7185/fields.h"
#include "ltr/k7185/forms/forms.h"

namespace kpt::k7185 {

PageForm WN_LTR_SYSTEM_DEFINITIONS() {
  PageForm page{.title = "System Definitions", .level = Service};
  page.elements = {
      Label({.line = 1,
             .column = 20,
             .text = "  System      System\n"
                     "  Number       Type",
             .width = 28}),
      TableWindow(systemList, {.line = 4, .column = 20, .width = 30, .height = 11}),
      Row(systemList_systemNumber, {.column = 2, .width = 2}),
      Row(systemList_systemType, {.column = 10}),
      Label({.line = 17, .column = 14, .text = RowKeysHint, .width = 46}),
  };
  return WithHelp(9, page);
}

}  // namespace kpt::k7185
