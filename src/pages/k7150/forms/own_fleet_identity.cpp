#include "pages/k7150/rules/own_fleet_identity.h"

#include "pages/k7150/fields.h"
#include "pages/k7150/forms/forms.h"

namespace kpt::k7150 {

PageForm WN_OWN_FLEET_IDENTITY() {
  PageForm page{.title = "Own Fleet Identity", .enabling = EnableOwnFleetIdentityPage};
  page.elements = {
      Row(ftNumPref, {.line = 1, .label = {"Fleet Number Prefix", 4}, .column = 47, .width = 3, .help = 108}),
      Row(ftIndNum, {.line = 3, .label = {"Fleet Individual Number", 4}, .column = 47, .width = 4, .help = 109}),
      Row(highIndNumInFt,
          {.line = 4, .label = {"Highest Individual Number in Fleet", 4}, .column = 47, .width = 3, .help = 175}),
      Row(ftGpNum, {.line = 6, .label = {"Fleet Group Number", 4}, .column = 47, .width = 4, .help = 111}),
      Row(highGpNumInFt,
          {.line = 7, .label = {"Highest Group Number in Fleet", 4}, .column = 47, .width = 3, .help = 112}),
      Row(annNumModel, {.line = 9, .label = {"ANN Numbering Model", 4}, .column = 47, .help = 206}),
      Label({.line = 10,
             .column = 4,
             .text = "   ANN Fleet Structure\n"
                     "   (maximum 128 blocks)\n"
                     "Prefix  Prefix\n"
                     "Start   Stop    FPP     MEP\n",
             .width = 31,
             .height = 4}),
      TableWindow(annFleetStructure, {.line = 15, .column = 4, .width = 33, .height = 4}),
      Row(annFleetStructure_prefixStart, {.column = 1, .width = 3, .help = 207}),
      Row(annFleetStructure_prefixStop, {.column = 9, .width = 3, .help = 208}),
      Row(annFleetStructure_fpp, {.column = 17, .width = 3, .help = 209}),
      Row(annFleetStructure_mep, {.column = 25, .width = 3, .help = 210}),
  };
  return page;
}

}  // namespace kpt::k7150
