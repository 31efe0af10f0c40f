// The pages that release 2.11 lays out much as release 2.73 does.
#include <array>

#include "pages/k7150/forms/forms.h"
#include "releases/2.11/fields.h"
#include "releases/2.11/forms/forms.h"

namespace kpt::r211 {

// One option board takes the place of the five interfaces of release 2.73.
PageForm WN_SPECIFICATIONS() {
  PageForm page = k7150::WN_SPECIFICATIONS();
  page.elements.Remove({handsfreeInterface, map27Interface, lineInterface, signallingInterface, scrambleInterface});
  page.elements.InsertAfter(
      chassisSrlNum, {Row(optBrdType, {.line = 12, .label = {"Option Board Type", 4}, .level = 2, .column = 31})});
  page.RowOf(cbsn).width = 8;
  page.RowOf(networkName).line = 14;
  page.RowOf(networkOneEnabled).line = 16;
  page.RowOf(databaseToProgram).width = 3;
  // These numbers name no elements and go by position, so removals and insertions must come before
  // them; here there are twelve, with 173 twice in a row.
  page.SetHelpContexts(std::array{7, 200, 201, 8, 9, 10, 11, 86, 172, 173, 173, 174});
  return page;
}

PageForm WN_UNIT_ACQUISITION_DATA() {
  PageForm page = k7150::WN_UNIT_ACQUISITION_DATA();
  // Three neighbouring elements share help 24.
  page.SetHelpContexts(std::array{22, 23, 24, 24, 24, 25});
  return page;
}

PageForm WN_UNIT_PRESET_CALLS() {
  PageForm page = k7150::WN_UNIT_PRESET_CALLS();
  page.RowOf(despButtonCallStr).column = 31;
  page.SetHelpContexts(std::array{26, 27, 28, 29});
  return page;
}

PageForm WN_UNIT_STATUS_LABELS() {
  PageForm page = k7150::WN_UNIT_STATUS_LABELS();
  // The label is looked up by its old text, so that must match to the space; the two literals join
  // into one text of two lines.
  page.LabelOf("   Status  ").text =
      "   Status  \n"
      "   Value     Labels";
  page.SetHelpContexts(std::array{162, 163});
  return page;
}

PageForm WN_UNIT_CONVENTIONAL_CHANNELS() {
  PageForm page = k7150::WN_UNIT_CONVENTIONAL_CHANNELS();
  page.elements.Remove({accessConvenchannel});
  page.SetHelpContexts(std::array{30, 31, 32, 33, 34, 35, 36});
  return page;
}

PageForm WN_UNIT_ECONOMISER() {
  PageForm page = k7150::WN_UNIT_ECONOMISER();
  // The first four elements share help 37 and the next four 38.
  page.SetHelpContexts(std::array{37, 37, 37, 37, 38, 38, 38, 38, 39});
  return page;
}

PageForm WN_UNIT_EXTERNAL_CALL_FACILITY() {
  // The base is a variant of the page; the span from ecrCallStr to sosRxTime is then set to one
  // column, 30.
  PageForm page = k7150::WN_UNIT_EXTERNAL_CALL_FACILITY_WITHOUT_CALL_CLEAR();
  page.SetColumn(ecrCallStr, sosRxTime, 30);
  page.SetHelpContexts(std::array{40, 41, 42, 43, 44, 45});
  return page;
}

PageForm WN_UNIT_DIALLING_FACILITIES() {
  PageForm page = k7150::WN_UNIT_DIALLING_FACILITIES();
  // The new row names no columns because the loop below sets them for the whole page; inserted
  // after the loop, it would miss them.
  page.elements.InsertAfter(divertThirdPartyCalls,
                            {Row(qIncomingCalls, {.line = 18, .label = {"Queue Incoming Calls"}, .level = 2})});
  for (const FormElement& element : page.elements) {
    page.RowOf(element.key).label.column = 4;
    page.RowOf(element.key).column = 40;
  }
  page.SetHelpContexts(std::array{58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73});
  return page;
}

PageForm WN_UNIT_LOOKUP_TABLE() {
  PageForm page = k7150::WN_UNIT_LOOKUP_TABLE();
  // 159 stands where the run would have 90.
  page.SetHelpContexts(std::array{87, 88, 89, 159, 91});
  return page;
}

PageForm WN_OWN_FLEET_IDENTITY() {
  PageForm page = k7150::WN_OWN_FLEET_IDENTITY();
  page.SetColumn(ftNumPref, annNumModel, 43);
  page.LabelOf("   ANN Fleet Structure").text =
      "   ANN Fleet Structure\n"
      "   (maximum 128 blocks)\n"
      "Start   Stop    FPP     MEP\n"
      "Prefix  Prefix";
  page.SetHelpContexts(std::array{93, 160, 161, 96, 97, 191, 192, 193, 194, 195});
  return page;
}

PageForm WN_NETWORK_PARAMETERS() {
  PageForm page = k7150::WN_NETWORK_PARAMETERS();
  // These six form one right-hand block: label at 54, value at 60, unit at 66.
  for (const NumberId field : {ni, ne, nr, tp, tw, ti}) {
    page.RowOf(field).label.column = 54;
    page.RowOf(field).column = 60;
    page.RowOf(field).unit.column = 66;
  }
  for (const FormElement& timer : page.elements.Run(tc, ti)) page.RowOf(timer.key).unit.text = "sec";
  // Comes after the loop so that minutes stand should td lie in the run from tc to ti.
  page.RowOf(td).unit.text = "min";
  // Thirty numbers, 114 to 144 without 142, which the own fleet page uses for its data call limit.
  page.SetHelpContexts(std::array{114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128,
                                  129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 143, 144});
  return page;
}

// The page of release 2.73 without the fields that release 2.11 lacks.
PageForm WN_NETWORK_HUNT_PARAMETERS() {
  PageForm page = k7150::WN_NETWORK_HUNT_PARAMETERS();
  page.elements.Remove({norvOptimisedHunting, th, ns, lm1, lm2, lm3, siteSelectAndResumingHunt});
  page.RowOf(revalHunt).label.text = "Revalidation Hunt";
  page.RowOf(revalSmplIntvlMin).label.text = "Revalidation Sampling Interval";
  page.RowOf(compHunt).line = 4;
  page.ShiftLines(voteNowAdviceEnabled, normHuntChan, -1);
  // The span above starts at a field, this one at a label, which has no handle and is named by its
  // text.
  page.ShiftLines({"Non Applicable Channels"}, nonApplChanNum, -1);
  page.SetHelpContexts(std::array{145, 146, 146, 147, 197, 198, 148, 149, 150, 151});
  return page;
}

PageForm WN_NETWORK_TRUNKED_CHANNEL_BLOCKS() {
  PageForm page = k7150::WN_NETWORK_TRUNKED_CHANNEL_BLOCKS();
  page.elements.Remove({barAccess, barFrequency});
  // The two removed rows take no number, so seven are given.
  page.SetHelpContexts(std::array{152, 153, 154, 155, 156, 157, 158});
  return page;
}

PageForm WN_NETWORK_ANN_INTERFLEET_PARTIES() {
  PageForm page = k7150::WN_NETWORK_ANN_INTERFLEET_PARTIES();
  page.SetHelpContexts(std::array{199});
  return page;
}

}  // namespace kpt::r211
