#include "pages/k7150/fields.h"
#include "pages/k7150/forms/forms.h"

namespace kpt::k7150 {

PageForm WN_UNIT_PRESET_CALLS() {
  PageForm page{.title = "Unit - Preset Calls"};
  page.elements = {
      Row(despButtonCallStr,
          {.line = 1, .label = {"DESP Button Call String", 4}, .column = 41, .width = 31, .help = 30}),
      Label({.line = 3,
             .column = 3,
             .text = " Preset Call numbers (maximum of 100 definitions)\n"
                     " Preset Number      Label                 Call String",
             .width = 66,
             .height = 2}),
      TableWindow(presetNum, {.line = 6, .column = 3, .width = 68, .height = 13}),
      Row(presetNum_num, {.column = 3, .width = 2, .help = 31}),
      Row(presetNum_label, {.column = 17, .width = 8, .help = 32}),
      Row(presetNum_callStr, {.column = 30, .width = 31, .help = 33}),
  };
  return page;
}

}  // namespace kpt::k7150
