/*
 * Lays out the page that identifies the radio. The type is open to entry, while serial number,
 * CBSN and configuration are display only, and the page itself sets no level.
 */
#include "ltr/k7185/fields.h"
#include "ltr/k7185/forms/forms.h"

namespace kpt::k7185 {

PageForm WN_LTR_SPECIFICATIONS() {
  PageForm page{.title = "Specifications"};
  page.elements = {
      Row(radioType, {.line = 1, .label = {"Radio Type", 5}, .column = 40}),
      Row(chassisSrlNum,
          {.line = 3, .label = {"Chassis Serial Number", 5}, .level = DisplayOnly, .column = 40, .width = 8}),
      Row(cbsn, {.line = 4, .label = {"CBSN", 5}, .level = DisplayOnly, .column = 40, .width = 8}),
      Row(configuration, {.line = 6, .label = {"Configuration", 5}, .level = DisplayOnly, .column = 40}),
  };
  return WithHelp(7, page);
}

}  // namespace kpt::k7185
