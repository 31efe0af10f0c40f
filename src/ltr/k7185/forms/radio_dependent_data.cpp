/*
 * Lays out the radio-wide options as one column of labelled choices. The K7180's product lists
 * this same page, so a change here shows in both programs.
 */
#include "ltr/k7185/fields.h"
#include "ltr/k7185/forms/forms.h"

namespace kpt::k7185 {

PageForm WN_LTR_RADIO_DEPENDENT_DATA() {
  // Unlike the pages for systems and groups, this one does not ask for the Service level.
  PageForm page{.title = "Radio Dependent Data"};
  page.elements = {
      Row(systemBusyTone, {.line = 0, .label = {"System Busy Tone", 5}, .column = 45}),
      Row(acknowledgeAlert, {.line = 1, .label = {"Acknowledge Alert Tone", 5}, .column = 45}),
      Row(radioInRepeaterMode, {.line = 2, .label = {"Radio in Conventional Repeater Mode", 5}, .column = 45}),
      Row(scanning, {.line = 3, .label = {"Scanning", 5}, .column = 45}),
      Row(scanKey, {.line = 4, .label = {"Scan Key", 10}, .column = 45}),
      Row(offHookScan, {.line = 5, .label = {"Off Hook Scanning", 10}, .column = 45}),
      Row(systemRevert, {.line = 6, .label = {"System Revert To", 10}, .column = 45}),
      Row(userProgScan, {.line = 7, .label = {"User Programmable Scanning", 5}, .column = 45}),
      Row(systemSearch, {.line = 9, .label = {"System Search", 5}, .column = 45}),
      Row(dispatchRingbackEnabled, {.line = 11, .label = {"Free System Ringback - Dispatch", 5}, .column = 45}),
      Row(ricRingbackEnabled, {.line = 12, .label = {"Free System Ringback - Interconnect", 5}, .column = 45}),
      Row(keypressConfTones, {.line = 14, .label = {"Keypress Confidence Tones", 5}, .column = 45}),
      Row(keypressConfTonesLevel, {.line = 15, .label = {"Confidence Tones Level", 5}, .column = 45}),
      Row(hookswitchMonitor, {.line = 16, .label = {"Hookswitch Monitor", 5}, .column = 45}),
      Row(f1Key, {.line = 17, .label = {"Function Key 1 Action", 5}, .column = 45}),
      Row(f2Key, {.line = 18, .label = {"Function Key 2 Action", 5}, .column = 45}),
      Row(auxKeyOpn, {.line = 19, .label = {"[AUX] Key Operation", 8}, .column = 45}),
      Row(auxActiveState, {.line = 20, .label = {"AUX Active State", 8}, .column = 45}),
  };
  return WithHelp(8, page);
}

}  // namespace kpt::k7185
