#include "pages/k7150/rules/lookup_table.h"

#include "pages/k7150/fields.h"
#include "pages/k7150/forms/forms.h"

namespace kpt::k7150 {

PageForm WN_UNIT_LOOKUP_TABLE() {
  PageForm page{
      .title = "Unit - Lookup Table for 5 Digit Interfleet Calls", .level = 2, .enabling = EnableLookupTablePage};
  page.elements = {
      Label({.line = 1,
             .column = 2,
             .text = " Other Fleet Definitions (maximum of 20 definitions)\n"
                     " Number    Fleet     Fleet             Highest Number      5 Digit\n"
                     " Prefix    Number    Type              in Fleet            Access String",
             .width = 74,
             .height = 3}),
      TableWindow(lookupTable, {.line = 5, .column = 2, .width = 76, .height = 15}),
      Row(lookupTable_numPref, {.level = 2, .column = 1, .width = 3, .help = 100}),
      Row(lookupTable_ftNum, {.level = 2, .column = 11, .width = 4, .help = 101}),
      Row(lookupTable_ftType, {.level = 2, .column = 21, .help = 102}),
      Row(lookupTable_highestNumInFt, {.level = 2, .column = 39, .width = 3, .help = 174}),
      Row(lookupTable_accessStr, {.level = 2, .column = 59, .width = 5, .help = 104}),
  };
  return page;
}

}  // namespace kpt::k7150
