/*
 * Builds the unit identity page: the unit's own number, a table of group addresses, call number
 * ranges and a few single settings, with its enabling rule attached.
 */
#include "pages/k7150/rules/unit_identity.h"

#include "releases/2.11/fields.h"
#include "releases/2.11/forms/forms.h"

namespace kpt::r211 {

PageForm WN_UNIT_IDENTITY() {
  PageForm page{.title = "Unit - Identity", .enabling = EnableUnitIdentityPage};
  page.elements = {
      Row(ownIndNum, {.line = 1, .label = {"Own Individual Number", 3}, .column = 29, .width = 3, .help = 13}),
      Row(ANNownIndNum, {.line = 1, .column = 64, .width = 8, .help = 175}),
      Label({.line = 3, .column = 29, .text = "Number or  Prefix/Ident (MPT1327 Format)"}),
      Label({.line = 4, .column = 3, .text = "Own Group Address 1"}),
      Label({.line = 5, .column = 3, .text = "Own Group Address 2"}),
      Label({.line = 6, .column = 3, .text = "Own Group Address 3"}),
      Label({.line = 7, .column = 3, .text = "Own Group Address 4"}),
      TableWindow(ownGpAdr, {.line = 4, .column = 28, .width = 30, .height = 5, .bordered = false}),
      Row(ownGpAdr_number, {.column = 1, .width = 3, .help = 14}),
      Row(ownGpAdr_prefix, {.column = 13, .width = 3, .unit = {"/", 18}, .help = 15}),
      Row(ownGpAdr_ident, {.column = 20, .width = 4, .help = 16}),
      Row(ANNownGpNumOne, {.line = 4, .column = 64, .width = 8, .help = 176}),
      Row(ANNownGpNumTwo, {.line = 5, .column = 64, .width = 8, .help = 176}),
      Row(ANNownGpNumThree, {.line = 6, .column = 64, .width = 8, .help = 176}),
      Row(ANNownGpNumFour, {.line = 7, .column = 64, .width = 8, .help = 176}),
      Row(numRngForIndCallsLowVal,
          {.line = 9, .label = {"Number Range For Individual Calls", 3}, .column = 39, .width = 3, .help = 20}),
      Row(numRngForIndCallsHighVal, {.line = 9, .column = 53, .width = 3, .help = 20}),
      Row(numRngForGpCallsLowVal,
          {.line = 10, .label = {"Number Range For Group Calls", 3}, .column = 39, .width = 3, .help = 21}),
      Row(numRngForGpCallsHighVal, {.line = 10, .column = 53, .width = 3, .help = 21}),
      Row(ctrlCat, {.line = 12, .label = {"Control Category", 3}, .column = 29, .help = 17}),
      Row(radioIsADesp, {.line = 14, .label = {"Radio is a Despatcher", 3}, .column = 29, .help = 18}),
      Row(qSize, {.line = 15, .label = {"Call Queue Size", 3}, .column = 29, .width = 2, .help = 19}),
      Label({.line = 9, .column = 47, .text = "-"}),
      Label({.line = 10, .column = 47, .text = "-"}),
  };
  return page;
}

}  // namespace kpt::r211
