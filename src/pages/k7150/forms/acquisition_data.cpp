#include "pages/k7150/fields.h"
#include "pages/k7150/forms/forms.h"

namespace kpt::k7150 {

PageForm WN_UNIT_ACQUISITION_DATA() {
  PageForm page{.title = "Unit - Acquisition Data"};
  page.elements = {
      Label({.line = 1,
             .column = 4,
             .text = "Acquisition Authorisation\n"
                     "(maximum of 8 definitions)\n"
                     "    Type        Code",
             .width = 28,
             .height = 3}),
      TableWindow(acqAuthrn, {.line = 5, .column = 4, .width = 30, .height = 9}),
      Row(acqAuthrn_type, {.column = 2, .help = 26}),
      Row(acqAuthrn_code, {.column = 16, .width = 3, .help = 27}),
      Label({.line = 1,
             .column = 37,
             .text = "       NDD Preference Data\n"
                     "    (maximum of 4 definitions)\n"
                     "Field Length    Priority    Value",
             .width = 35,
             .height = 3}),
      TableWindow(nddPrefData, {.line = 5, .column = 37, .width = 37, .height = 5}),
      Row(nddPrefData_fldLen, {.column = 5, .width = 1, .help = 28}),
      Row(nddPrefData_priority, {.column = 18, .width = 2, .help = 28}),
      Row(nddPrefData_value, {.column = 28, .width = 3, .help = 28}),
      Row(homeZone, {.line = 15, .label = {"Home Zone", 5}, .column = 24, .width = 3, .help = 29}),
  };
  return page;
}

}  // namespace kpt::k7150
