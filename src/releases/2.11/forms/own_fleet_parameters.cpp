/*
 * Builds the own fleet page, its enabling rule attached, leaving the page and its rows at the
 * default level.
 */
#include "pages/k7150/rules/own_fleet_parameters.h"

#include "releases/2.11/fields.h"
#include "releases/2.11/forms/forms.h"

namespace kpt::r211 {

PageForm WN_OWN_FLEET_PARAMETERS() {
  PageForm page{.title = "Own Fleet Parameters", .enabling = EnableOwnFleetParametersPage};
  // The emergency address is one labelled line with three fields: number at column 43, prefix at
  // 54 and ident at 61, with the prefix's unit "/" at 59 standing between the last two. Only the
  // number carries the label. Help counts from 98 to 106 down the page, except that tu breaks in
  // with 142, the number that the network parameters page leaves out of its own run from 114 to
  // 144.
  page.elements = {
      Row(primeDespNum,
          {.line = 1, .label = {"Prime Despatcher Number ('*0')", 4}, .column = 43, .width = 3, .help = 98}),
      Label({.line = 2, .column = 40, .text = "Number or  Prefix/Ident (MPT1327)"}),
      Row(primeEmergAdrNumber,
          {.line = 4, .label = {"Prime Emergency Address ('*9')", 4}, .column = 43, .width = 3, .help = 99}),
      Row(primeEmergAdrPrefix, {.line = 4, .column = 54, .width = 3, .unit = {"/", 59}, .help = 100}),
      Row(primeEmergAdrIdent, {.line = 4, .column = 61, .width = 4, .help = 101}),
      Row(diallingScheme, {.line = 6, .label = {"Dialling Scheme", 4}, .column = 43, .help = 102}),
      Row(foacsu, {.line = 8, .label = {"Full Off Air Call Set Up", 4}, .column = 43, .help = 103}),
      Row(defCallTimeLimit, {.line = 10,
                             .label = {"Default Call Time Limit", 4},
                             .column = 43,
                             .width = 3,
                             .unit = {"sec", 51},
                             .help = 104}),
      Row(defEmergCallTimeLimit, {.line = 11,
                                  .label = {"Default Emergency Call Time Limit", 4},
                                  .column = 43,
                                  .width = 3,
                                  .unit = {"sec", 51},
                                  .help = 105}),
      Row(tu, {.line = 12,
               .label = {"Data Call Time Limit", 4},
               .column = 43,
               .width = 3,
               .unit = {"sec", 51},
               .help = 142}),
      Row(callTimeCountup, {.line = 13, .label = {"Call Timer Count-up", 4}, .column = 43, .help = 106}),
  };
  return page;
}

}  // namespace kpt::r211
