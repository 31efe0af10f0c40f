/*
 * Builds the external call facility page, with its enabling rule attached, from scratch rather
 * than by altering release 2.73's page.
 */
#include "pages/k7150/rules/external_call_facility.h"

#include "releases/2.11/fields.h"
#include "releases/2.11/forms/forms.h"

namespace kpt::r211 {

PageForm WN_UNIT_EXTERNAL_CALL_FACILITY() {
  PageForm page{.title = "Unit - External Call Facility", .level = 2, .enabling = EnableExternalCallFacilityPage};
  // Only the SOS calls row leaves its level at the default; the other five name level 2, the
  // page's own. Help runs from 40 to 45 in list order.
  page.elements = {
      Row(ecrCallStr, {.line = 1, .label = {"ECR Call String", 4}, .level = 2, .column = 30, .width = 31, .help = 40}),
      Row(sosCalls, {.line = 3, .label = {"SOS Calls (Silent)", 4}, .column = 30, .help = 41}),
      Row(numOfRetries,
          {.line = 5, .label = {"Number of SOS Retries", 4}, .level = 2, .column = 30, .width = 3, .help = 42}),
      Row(sosCallTimeLimit,
          {.line = 7, .label = {"SOS Call Time limit", 4}, .level = 2, .column = 30, .width = 3, .help = 43}),
      Row(sosTxTime, {.line = 8, .label = {"SOS Tx Time", 4}, .level = 2, .column = 30, .width = 3, .help = 44}),
      Row(sosRxTime, {.line = 9, .label = {"SOS Rx Time", 4}, .level = 2, .column = 30, .width = 3, .help = 45}),
  };
  return page;
}

}  // namespace kpt::r211
