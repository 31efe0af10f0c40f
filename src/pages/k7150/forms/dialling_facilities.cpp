#include "pages/k7150/fields.h"
#include "pages/k7150/forms/forms.h"

namespace kpt::k7150 {

PageForm WN_UNIT_DIALLING_FACILITIES() {
  PageForm page{.title = "Unit - Dialling Facilities", .level = 2};
  page.elements = {
      Row(pabxCalls, {.line = 0, .label = {"PABX Calls", 0}, .level = 2, .column = 45, .help = 69}),
      Row(pstnCalls, {.line = 1, .label = {"PSTN Calls", 0}, .level = 2, .column = 45, .help = 70}),
      Row(interfleetCalls, {.line = 2, .label = {"Interfleet Calls", 0}, .level = 2, .column = 45, .help = 71}),
      Row(interfleetGpCalls, {.line = 3, .label = {"Interfleet Group Calls", 0}, .level = 2, .column = 45, .help = 72}),
      Row(alliCalls, {.line = 4, .label = {"ALLI Calls", 0}, .level = 4, .column = 45, .help = 73}),
      Row(ntOpServCalls,
          {.line = 5, .label = {"Network Operator Service Calls", 0}, .level = 4, .column = 45, .help = 74}),
      Row(abbrevDial, {.line = 7, .label = {"Abbreviated Dialling", 0}, .level = 2, .column = 45, .help = 75}),
      Row(abbrevDiallingLmt,
          {.line = 8, .label = {"Abbreviated Dialling Limit", 0}, .level = 2, .column = 45, .width = 2, .help = 76}),
      Row(techAccess, {.line = 10, .label = {"Technician Calls", 0}, .level = 6, .column = 45, .help = 77}),
      Row(statusCalls, {.line = 12, .label = {"Status Calls", 0}, .level = 2, .column = 45, .help = 78}),
      Row(dataCalls, {.line = 13, .label = {"Data Calls", 0}, .level = 2, .column = 45, .help = 79}),
      Row(divertOwnCalls, {.line = 15, .label = {"Divert Own Calls", 0}, .level = 2, .column = 45, .help = 80}),
      Row(divertThirdPartyCalls,
          {.line = 16, .label = {"Divert Third Party Calls", 0}, .level = 4, .column = 45, .help = 81}),
      Row(dontDisturb, {.line = 19, .label = {"Don't Disturb", 0}, .level = 2, .column = 45, .help = 82}),
      Row(drctDespCalls, {.line = 20, .label = {"Direct Despatcher Calls", 0}, .level = 2, .column = 45, .help = 83}),
  };
  return page;
}

}  // namespace kpt::k7150
