#include "pages/k7150/rules/alert_parameters.h"

#include "pages/k7150/fields.h"
#include "pages/k7150/forms/forms.h"

namespace kpt::k7150 {

PageForm WN_UNIT_ALERT_PARAMETERS() {
  PageForm page{.title = "Unit - Alert Parameters", .level = 2, .enabling = EnableAlertParametersPage};
  page.elements = {
      Row(toneOnEmergencyCalls,
          {.line = 1, .label = {"Tone On Emergency Calls", 0}, .level = 2, .column = 36, .help = 51}),
      Row(toneOnSpeechCalls, {.line = 2, .label = {"Tone On Speech Calls", 0}, .level = 2, .column = 36, .help = 52}),
      Row(toneOnDataCalls, {.line = 3, .label = {"Tone On Data Calls", 0}, .level = 2, .column = 36, .help = 53}),
      Row(toneOnGroupCalls, {.line = 4, .label = {"Tone On Group Calls", 0}, .level = 2, .column = 36, .help = 54}),
      Row(toneOnIndividualCalls,
          {.line = 5, .label = {"Tone On Individual Calls", 0}, .level = 2, .column = 36, .help = 55}),
      Row(toneOnIncludeCalls, {.line = 6, .label = {"Tone On Include Calls", 0}, .level = 2, .column = 36, .help = 56}),
      Row(toneOnStatusCalls, {.line = 7, .label = {"Tone On Status Calls", 0}, .level = 2, .column = 36, .help = 57}),
      Row(extAlert, {.line = 9, .label = {"External Alert", 0}, .level = 2, .column = 36, .help = 58}),
      Row(delayTime, {.line = 10,
                      .label = {"Delay Time", 0},
                      .level = 2,
                      .column = 23,
                      .width = 2,
                      .unit = {"seconds", 27},
                      .help = 59}),
      Row(activeTime, {.line = 10,
                       .label = {"Active Time", 38},
                       .level = 2,
                       .column = 59,
                       .width = 2,
                       .unit = {"seconds", 63},
                       .help = 60}),
      Row(cadence, {.line = 11, .label = {"Cadence", 0}, .level = 2, .column = 36, .help = 191}),
      Row(alertOnAllCalls, {.line = 12, .label = {"Alert On All Calls", 0}, .level = 2, .column = 36, .help = 61}),
      Label({.line = 13, .column = 7, .text = "or"}),
      Row(alertOnEmergCalls,
          {.line = 14, .label = {"Alert On Emergency Calls", 0}, .level = 2, .column = 36, .help = 62}),
      Row(alertOnSpeechCalls,
          {.line = 15, .label = {"Alert On Speech Calls", 0}, .level = 2, .column = 36, .help = 63}),
      Row(alertOnDataCalls, {.line = 16, .label = {"Alert On Data Calls", 0}, .level = 2, .column = 36, .help = 64}),
      Row(alertOnIncludeCalls,
          {.line = 17, .label = {"Alert On Include Calls", 0}, .level = 2, .column = 36, .help = 65}),
      Row(alertOnStatusCalls,
          {.line = 18, .label = {"Alert On Status Calls", 0}, .level = 2, .column = 36, .help = 66}),
      Row(alertOnGroupCalls, {.line = 19, .label = {"Alert On Group Calls", 0}, .level = 2, .column = 36, .help = 67}),
      Row(alertOnIndCalls,
          {.line = 20, .label = {"Alert On Individual Calls", 0}, .level = 2, .column = 36, .help = 68}),
  };
  return page;
}

}  // namespace kpt::k7150
