/*
 * Builds the external alert page in one list, top to bottom, and attaches the K7150 rule that
 * decides whether the page is enabled. The function only describes the page; the rule is stored
 * for later and not called here.
 */
#include "pages/k7150/rules/alert_parameters.h"
#include "releases/2.11/fields.h"
#include "releases/2.11/forms/forms.h"

namespace kpt::r211 {

PageForm WN_UNIT_EXTERNAL_ALERT() {
  PageForm page{.title = "Unit - External Alert", .level = 2, .enabling = EnableAlertParametersPage};
  page.elements = {
      Row(extAlert, {.line = 1, .label = {"External Alert", 6}, .level = 2, .column = 36, .help = 46}),
      Row(delayTime, {.line = 3,
                      .label = {"Delay Time", 6},
                      .level = 2,
                      .column = 36,
                      .width = 2,
                      .unit = {"sec", 42},
                      .help = 47}),
      Row(activeTime, {.line = 4,
                       .label = {"Active Time", 6},
                       .level = 2,
                       .column = 36,
                       .width = 2,
                       .unit = {"sec", 42},
                       .help = 48}),
      Row(cadence, {.line = 6, .label = {"Cadence", 6}, .level = 2, .column = 36, .help = 177}),
      Row(alertOnAllCalls, {.line = 8, .label = {"Alert On All Calls", 6}, .level = 2, .column = 36, .help = 50}),
      Label({.line = 9, .column = 7, .text = "or"}),
      Row(alertOnEmergCalls,
          {.line = 10, .label = {"Alert On Emergency Calls", 6}, .level = 2, .column = 36, .help = 51}),
      Row(alertOnSpeechCalls,
          {.line = 11, .label = {"Alert On Speech Calls", 6}, .level = 2, .column = 36, .help = 52}),
      Row(alertOnDataCalls, {.line = 12, .label = {"Alert On Data Calls", 6}, .level = 2, .column = 36, .help = 53}),
      Row(alertOnIncludeCalls,
          {.line = 13, .label = {"Alert On Include Calls", 6}, .level = 2, .column = 36, .help = 54}),
      Row(alertOnStatusCalls,
          {.line = 14, .label = {"Alert On Status Calls", 6}, .level = 2, .column = 36, .help = 55}),
      Row(alertOnGroupCalls, {.line = 15, .label = {"Alert On Group Calls", 6}, .level = 2, .column = 36, .help = 56}),
      Row(alertOnIndCalls,
          {.line = 16, .label = {"Alert On Individual Calls", 6}, .level = 2, .column = 36, .help = 57}),
  };
  return page;
}

}  // namespace kpt::r211
