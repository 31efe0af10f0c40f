/*
 * Builds the miscellaneous controls page as one column of labelled rows, labels at column 4 and
 * values at 40, and attaches the rule that enables the page.
 */
#include "pages/k7150/rules/miscellaneous_controls.h"

#include "releases/2.11/fields.h"
#include "releases/2.11/forms/forms.h"

namespace kpt::r211 {

PageForm WN_UNIT_MISCELLANEOUS_CONTROLS() {
  PageForm page{.title = "Unit - Miscellaneous Controls", .level = 2, .enabling = EnableMiscellaneousControlsPage};
  page.elements = {
      Row(fcnButtonFcn, {.line = 1, .label = {"FCN Button Function", 4}, .level = 2, .column = 40, .help = 74}),
      Row(fcnButtonOpn, {.line = 2, .label = {"FCN Button Operation", 4}, .level = 2, .column = 40, .help = 75}),
      Row(fcnButtonCallStr,
          {.line = 3, .label = {"FCN Button Call String", 4}, .level = 2, .column = 40, .width = 31, .help = 76}),
      Row(normBckltngLevel,
          {.line = 5, .label = {"Normal Backlighting Level", 4}, .level = 2, .column = 40, .help = 77}),
      Row(callbackFclty, {.line = 7, .label = {"Callback Facility", 4}, .level = 2, .column = 40, .help = 78}),
      Row(toneSet, {.line = 9, .label = {"Tone Set", 4}, .level = 2, .column = 40, .help = 79}),
      Row(defToneLvl, {.line = 10, .label = {"Default Tone Level", 4}, .level = 2, .column = 40, .help = 80}),
      Row(keypressConfTones,
          {.line = 11, .label = {"Keypress Confidence Tones", 4}, .level = 2, .column = 40, .help = 81}),
      Row(pwrUpMsg, {.line = 13, .label = {"Power-up Message", 4}, .level = 2, .column = 40, .width = 24, .help = 82}),
      Row(testModeOnPwrUp, {.line = 14, .label = {"Test Mode on Power-up", 4}, .level = 2, .column = 40, .help = 83}),
      Row(valueOfInfoInRqr,
          {.line = 16, .label = {"Value of INFO in RQR", 4}, .level = 2, .column = 40, .width = 5, .help = 84}),
      Row(pttInitCall, {.line = 18, .label = {"PTT Initiation of Call", 4}, .level = 2, .column = 40, .help = 85}),
      Row(radioMessageLanguage,
          {.line = 20, .label = {"Radio Message Language", 4}, .level = 2, .column = 40, .help = 178}),
  };
  return page;
}

}  // namespace kpt::r211
