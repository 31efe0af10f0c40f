#include "pages/k7150/rules/external_call_facility.h"

#include "pages/k7150/fields.h"
#include "pages/k7150/forms/forms.h"

namespace kpt::k7150 {

PageForm WN_UNIT_EXTERNAL_CALL_FACILITY() {
  PageForm page{.title = "Unit - External Call Facility", .level = 2, .enabling = EnableExternalCallFacilityPage};
  page.elements = {
      Row(ecrCallStr, {.line = 1, .label = {"ECR Call String", 4}, .level = 2, .column = 40, .width = 31, .help = 44}),
      Row(sosCalls, {.line = 3, .label = {"SOS Calls (Silent)", 4}, .column = 40, .help = 45}),
      Row(ecrCallClear, {.line = 5, .label = {"ECR Call Clear", 4}, .column = 40, .help = 46}),
      Row(numOfRetries,
          {.line = 7, .label = {"Number of SOS Retries", 4}, .level = 2, .column = 40, .width = 3, .help = 47}),
      Row(sosCallTimeLimit,
          {.line = 9, .label = {"SOS Call Time limit", 4}, .level = 2, .column = 40, .width = 3, .help = 48}),
      Row(sosTxTime, {.line = 10, .label = {"SOS Tx Time", 4}, .level = 2, .column = 40, .width = 3, .help = 49}),
      Row(sosRxTime, {.line = 11, .label = {"SOS Rx Time", 4}, .level = 2, .column = 40, .width = 3, .help = 50}),
      Row(muteRxAudioSOSCalls, {.line = 12, .label = {"Mute Rx Audio during SOS Calls", 4}, .column = 40, .help = 240}),
  };
  return page;
}

PageForm WN_UNIT_EXTERNAL_CALL_FACILITY_WITHOUT_CALL_CLEAR() {
  PageForm page = WN_UNIT_EXTERNAL_CALL_FACILITY();
  page.elements.Remove({ecrCallClear, muteRxAudioSOSCalls});
  page.ShiftLines(numOfRetries, sosRxTime, -2);
  return page;
}

}  // namespace kpt::k7150
