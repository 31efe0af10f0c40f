#include "pages/k7150/rules/unit_identity.h"

#include "pages/k7150/fields.h"
#include "pages/k7150/forms/forms.h"

namespace kpt::k7150 {

PageForm WN_UNIT_IDENTITY() {
  PageForm page{.title = "Unit - Identity", .enabling = EnableUnitIdentityPage};
  page.elements = {
      Row(ownIndNum, {.line = 1, .label = {"Own Individual Number", 1}, .column = 29, .width = 3, .help = 14}),
      Row(ANNownIndNum, {.line = 1, .label = {"Norv", 57}, .column = 64, .width = 8, .help = 189}),
      Label({.line = 3, .column = 15, .text = "Number or  Prefix / Ident     Norv        Group Attributes"}),
      Label({.line = 2, .column = 1, .text = "Own Group Adr"}),
      TableWindow(ownGpAdr, {.line = 4, .column = 15, .width = 63, .height = 5}),
      Row(ownGpAdr_number, {.column = 1, .width = 3, .help = 15}),
      Row(ownGpAdr_prefix, {.label = {"/", 18}, .column = 10, .width = 3, .help = 16}),
      Row(ownGpAdr_ident, {.column = 23, .width = 4, .help = 17}),
      Row(ownGpAdr_ANN, {.column = 30, .width = 8, .help = 190}),
      Row(ownGpAdr_userProgrammable, {.column = 42, .help = 18}),
      Row(numRngForIndCallsLowVal,
          {.line = 10, .label = {"Number Range For Individual Calls", 1}, .column = 44, .width = 3, .help = 24}),
      Row(numRngForIndCallsHighVal, {.line = 10, .column = 54, .width = 3, .help = 24}),
      Label({.line = 10, .column = 51, .text = "-"}),
      Label({.line = 11, .column = 51, .text = "-"}),
      Row(numRngForGpCallsLowVal,
          {.line = 11, .label = {"Number Range For Group Calls", 1}, .column = 44, .width = 3, .help = 25}),
      Row(numRngForGpCallsHighVal, {.line = 11, .column = 54, .width = 3, .help = 25}),
      Row(ctrlCat, {.line = 12, .label = {"Control Category", 1}, .column = 29, .help = 19}),
      Row(radioIsADesp, {.line = 14, .label = {"Radio is a Despatcher", 1}, .column = 46, .help = 20}),
      Row(callQueuing, {.line = 15, .label = {"Call Queuing", 1}, .column = 46, .help = 217}),
      Row(despatcherQueueRequests,
          {.line = 16, .label = {"Treat Despatcher Queue Requests as Status", 1}, .column = 46, .help = 21}),
      Row(despatcherButtonLongPressOperation,
          {.line = 17, .label = {"Despatcher Button Long Press Operation", 1}, .column = 46, .help = 22}),
      Row(userGroupSelect, {.line = 18, .label = {"User Group Select", 1}, .column = 46, .help = 23}),
  };
  return page;
}

}  // namespace kpt::k7150
