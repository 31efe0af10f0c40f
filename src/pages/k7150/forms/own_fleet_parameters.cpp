#include "pages/k7150/rules/own_fleet_parameters.h"

#include "pages/k7150/fields.h"
#include "pages/k7150/forms/forms.h"

namespace kpt::k7150 {

PageForm WN_OWN_FLEET_PARAMETERS() {
  PageForm page{.title = "Own Fleet Parameters", .enabling = EnableOwnFleetParametersPage};
  page.elements = {
      Row(primeDespNum,
          {.line = 1, .label = {"Prime Despatcher Number ('*0')", 0}, .column = 45, .width = 3, .help = 113}),
      Label({.line = 3, .column = 39, .text = "Number or  Prefix / Ident (MPT1327)"}),
      Row(primeEmergAdrNumber,
          {.line = 4, .label = {"Prime Emergency Address ('*9')", 0}, .column = 40, .width = 3, .help = 114}),
      Row(primeEmergAdrPrefix, {.line = 4, .label = {"/", 57}, .column = 50, .width = 3, .help = 115}),
      Row(primeEmergAdrIdent, {.line = 4, .column = 61, .width = 4, .help = 116}),
      Row(diallingScheme, {.line = 6, .label = {"Dialling Scheme", 0}, .column = 45, .help = 117}),
      Row(foacsu, {.line = 8, .label = {"Full Off Air Call Set Up", 0}, .column = 45, .help = 118}),
      Row(defCallTimeLimit, {.line = 10,
                             .label = {"Default Call Time Limit", 0},
                             .column = 45,
                             .width = 3,
                             .unit = {"seconds", 51},
                             .help = 119}),
      Row(defEmergCallTimeLimit, {.line = 11,
                                  .label = {"Emergency Call Time Limit", 0},
                                  .column = 45,
                                  .width = 3,
                                  .unit = {"seconds", 51},
                                  .help = 120}),
      Row(tu, {.line = 12,
               .label = {"Data Call Time Limit", 0},
               .column = 45,
               .width = 3,
               .unit = {"seconds", 51},
               .help = 157}),
      Row(callTimeCountup, {.line = 13, .label = {"Call Timer Count-up", 0}, .column = 45, .help = 121}),
      Row(ignoreTSCCallTimeLimit, {.line = 14, .label = {"Ignore TSC call time limit", 0}, .column = 45, .help = 216}),
  };
  return page;
}

}  // namespace kpt::k7150
