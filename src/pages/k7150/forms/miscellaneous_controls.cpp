#include "pages/k7150/rules/miscellaneous_controls.h"

#include "pages/k7150/fields.h"
#include "pages/k7150/forms/forms.h"

namespace kpt::k7150 {

PageForm WN_UNIT_MISCELLANEOUS_CONTROLS() {
  PageForm page{.title = "Unit - Miscellaneous Controls", .level = 2, .enabling = EnableMiscellaneousControlsPage};
  page.elements = {
      Row(fcnButtonFcn, {.line = 0, .label = {"FCN Button Function", 0}, .level = 2, .column = 44, .help = 84}),
      Row(fcnButtonOpn, {.line = 1, .label = {"FCN Button Operation", 0}, .level = 2, .column = 44, .help = 85}),
      Row(fcnButtonCallStr,
          {.line = 2, .label = {"FCN Button Call String", 0}, .level = 2, .column = 44, .width = 31, .help = 86}),
      Row(normBckltngLevel,
          {.line = 3, .label = {"Normal Backlighting Level", 0}, .level = 2, .column = 44, .help = 87}),
      Row(callbackFclty, {.line = 4, .label = {"Callback Facility", 0}, .level = 2, .column = 44, .help = 88}),
      Row(toneSet, {.line = 5, .label = {"Tone Set", 0}, .level = 2, .column = 44, .help = 89}),
      Row(defToneLvl, {.line = 6, .label = {"Default Tone Level", 0}, .level = 2, .column = 44, .help = 90}),
      Row(keypressConfTones,
          {.line = 7, .label = {"Keypress Confidence Tones", 0}, .level = 2, .column = 44, .help = 91}),
      Row(incomingCallSetupTone,
          {.line = 8, .label = {"Incoming Call Setup Tone", 0}, .level = 2, .column = 44, .help = 219}),
      Row(pwrUpMsg, {.line = 9, .label = {"Power-up Message", 0}, .level = 2, .column = 44, .width = 24, .help = 92}),
      Row(testModeOnPwrUp, {.line = 10, .label = {"Test Mode on Power-up", 0}, .level = 2, .column = 44, .help = 93}),
      Row(valueOfInfoInRqr,
          {.line = 11, .label = {"Value of INFO in RQR", 0}, .level = 2, .column = 44, .width = 5, .help = 94}),
      Row(pttInitCall, {.line = 12, .label = {"PTT Initiation of Call", 0}, .level = 2, .column = 44, .help = 95}),
      Row(radioMessageLanguage,
          {.line = 13, .label = {"Radio Message Language", 0}, .level = 2, .column = 44, .help = 192}),
      Row(handsFree, {.line = 14, .label = {"Handsfree call initiation", 0}, .column = 44, .help = 218}),
      Row(dtmfTones, {.line = 15, .label = {"DTMF Tones", 0}, .column = 44, .help = 236}),
      Row(dtmfDialingTimeoutDuration,
          {.line = 16, .label = {"DTMF Timeout", 0}, .column = 44, .width = 6, .help = 237}),
      Row(suppressAllSoundTones, {.line = 17, .label = {"Suppress All Sound Tones", 0}, .column = 44, .help = 238}),
      Row(singlePressPTTCall, {.line = 18, .label = {"Single Press PTT Call", 0}, .column = 44, .help = 241}),
  };
  return page;
}

}  // namespace kpt::k7150
