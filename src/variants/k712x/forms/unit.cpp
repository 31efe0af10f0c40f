/*
 * Derives the unit pages and the specifications from those of the K7150. Each function fetches the
 * K7150's page, changes its own copy and returns it, so settings that are not mentioned carry
 * over. Unit Identity and Preset Calls replace the list of elements outright; the others remove,
 * shift or realign single rows, which they find by field handle or label text. A change to the
 * K7150's pages therefore shows up here as well.
 */
#include "pages/k7150/forms/forms.h"
#include "variants/k712x/fields.h"
#include "variants/k712x/forms/forms.h"
#include "variants/k712x/rules/unit_pages.h"

namespace kpt::k712x {

PageForm WN_SPECIFICATIONS() {
  PageForm page = k7150::WN_SPECIFICATIONS();
  page.ShiftLines(radioType, scrambleInterface, 2);
  page.ShiftLines(networkOneEnabled, networkTwoEnabled, 1);
  page.elements.Remove({networkName});
  // The position in the list and the line on the page are set independently: the row goes ahead of
  // radioType among the elements, and its line number puts it at the top.
  page.elements.InsertBefore(radioType,
                             {Row(radioModel, {.line = 1, .label = {"Radio Model", 4}, .level = 2, .column = 31})});
  return page;
}

PageForm WN_UNIT_IDENTITY() {
  PageForm page = k7150::WN_UNIT_IDENTITY();
  // Drops all of the K7150's elements, while the page's other settings stay. The ownGpAdr rows
  // after the table window are its columns: they have no line, and they count from the table's
  // left edge, which is why they can start at 1 with the table at 28. The two number ranges share
  // the columns 41, 49 and 55, so that their limits and dashes line up.
  page.elements = {
      Row(ownIndNum, {.line = 1, .label = {"Own Individual Number", 1}, .column = 29, .width = 3}),
      Row(ANNownIndNum, {.line = 1, .column = 64, .width = 8}),
      Label({.line = 3, .column = 28, .text = "Number or  Prefix / Ident (MPT1327 Format)"}),
      Label({.line = 4, .column = 1, .text = "Own Group Address"}),
      TableWindow(ownGpAdr, {.line = 4, .column = 28, .width = 50, .height = 5}),
      Row(ownGpAdr_number, {.column = 1, .width = 3}),
      Row(ownGpAdr_prefix, {.label = {"/", 18}, .column = 10, .width = 3}),
      Row(ownGpAdr_ident, {.column = 23, .width = 4}),
      Row(ownGpAdr_ANN, {.column = 38, .width = 8}),
      Row(numRngForIndCallsLowVal,
          {.line = 9, .label = {"Number Range For Individual Calls", 1}, .column = 41, .width = 3}),
      Row(numRngForIndCallsHighVal, {.line = 9, .column = 55, .width = 3}),
      Label({.line = 9, .column = 49, .text = "-"}),
      Label({.line = 10, .column = 49, .text = "-"}),
      Row(numRngForGpCallsLowVal, {.line = 10, .label = {"Number Range For Group Calls", 1}, .column = 41, .width = 3}),
      Row(numRngForGpCallsHighVal, {.line = 10, .column = 55, .width = 3}),
      Row(ctrlCat, {.line = 12, .label = {"Control Category", 1}, .column = 50}),
      Row(radioIsADesp, {.line = 14, .label = {"Radio is a Despatcher", 1}, .column = 50}),
      Row(callQueuing, {.line = 15, .label = {"Call Queuing", 1}, .column = 50}),
      Row(despatcherQueueRequests,
          {.line = 16, .label = {"Treat Despatcher Queue Requests as Status", 1}, .column = 50}),
  };
  return page;
}

PageForm WN_UNIT_PRESET_CALLS() {
  PageForm page = k7150::WN_UNIT_PRESET_CALLS();
  page.elements = {
      Row(despButtonCallStr, {.line = 1, .label = {"DESP Button Call String", 3}, .column = 40, .width = 31}),
      Label({.line = 3, .column = 4, .text = "  Preset Call Strings:"}),
      Row(maxNumOfStr, {.line = 5, .label = {"- Maximum of ", 35}, .column = 49, .width = 2}),
      Row(accessRange,
          {.line = 5, .label = {"Preset Number                Call String", 6, 4}, .column = 6, .width = 7}),
      TableWindow(presetCallStrings, {.line = 7, .column = 4, .width = 72, .height = 14}),
      Row(presetCallStrings_accessNum, {.column = 4, .width = 2}),
      Row(presetCallStrings_callStr, {.column = 31, .width = 31}),
  };
  return page;
}

PageForm WN_UNIT_CONVENTIONAL_CHANNELS() {
  PageForm page = k7150::WN_UNIT_CONVENTIONAL_CHANNELS();
  // The old heading serves as the search key, so its leading blanks and wording must stay the same
  // as on the K7150's page. The new one names four definitions, which agrees with the access
  // numbers 101 to 104.
  page.LabelOf("          Conventional Channels (Maximum of 10 definitions)").text =
      "          Conventional Channels (Maximum of 4 definitions)\n"
      "Access Number     Rx Frequency   Tx Frequency  Tx Power  Signalling\n"
      " (101 - 104)          MHz            MHz";
  page.WindowOf(convChan).height = 5;
  return page;
}

PageForm WN_UNIT_ALERT_PARAMETERS() {
  PageForm page = k7150::WN_UNIT_ALERT_PARAMETERS();
  // The rule that enables the page is replaced too, so this page differs in behaviour as well as
  // in layout.
  page.enabling = EnableAlertParametersPage;
  page.elements.Remove({toneOnStatusCalls, alertOnStatusCalls});
  page.SetColumn(toneOnEmergencyCalls, extAlert, 40);
  page.SetColumn(cadence, alertOnIndCalls, 40);
  page.RowOf(activeTime).column = 60;
  // The unit has its own column and does not follow the entry, so the two must be changed
  // together.
  page.RowOf(activeTime).unit.column = 64;
  return page;
}

PageForm WN_UNIT_MISCELLANEOUS_CONTROLS() {
  PageForm page = k7150::WN_UNIT_MISCELLANEOUS_CONTROLS();
  // The calls below must not name any of these six fields, as the page has no rows for them any
  // more.
  page.elements.Remove({pwrUpMsg, radioMessageLanguage, dtmfTones, dtmfDialingTimeoutDuration, suppressAllSoundTones,
                        singlePressPTTCall});
  page.SetColumn(fcnButtonFcn, handsFree, 42);
  page.ShiftLines(fcnButtonFcn, fcnButtonCallStr, 1);
  page.RowOf(normBckltngLevel).line = 5;
  page.RowOf(callbackFclty).line = 7;
  // Shifts are relative to the K7150's lines, while the assignments to line are absolute. The
  // assignments that follow hold whatever the shift did to their rows; put before it, they could
  // be moved again.
  page.ShiftLines(toneSet, testModeOnPwrUp, 4);
  page.RowOf(valueOfInfoInRqr).line = 16;
  page.RowOf(pttInitCall).line = 18;
  page.RowOf(handsFree).line = 19;
  return page;
}

PageForm WN_UNIT_DIAGNOSTICS() {
  PageForm page = k7150::WN_UNIT_DIAGNOSTICS();
  // The elements remain the K7150's, and only the level of the page is set.
  page.level = 6;
  return page;
}

PageForm WN_UNIT_DATA_PARAMETERS() {
  PageForm page = k7150::WN_UNIT_DATA_PARAMETERS();
  page.elements.Remove({shortDataMessage, SDMDespCallStr});
  // Label, entry and unit are placed singly, at 30, 35 and 40, to keep the row together.
  page.RowOf(tGI).label.column = 30;
  page.RowOf(tGI).column = 35;
  page.RowOf(tGI).unit.column = 40;
  page.RowOf(statusSDMIncomingCallTone).column = 42;
  page.SetColumn(nonPrescribedData, numOfVDPRetries, 40);
  // Set after the SetColumn call above, so that 14 holds even if that call has covered this row.
  page.RowOf(waitACK).column = 14;
  page.RowOf(waitACK).unit.column = 24;
  page.RowOf(dci).unit.column = 42;
  page.SetColumn(npdLeadInTone, sYND, 35);
  for (const FieldId tone : {npdLeadInTone, npdLeadOutTone}) page.RowOf(tone).unit.column = 45;
  return page;
}

}  // namespace kpt::k712x
