#include "releases/2.57/forms/forms.h"

#include "pages/k7150/forms/forms.h"
#include "releases/2.57/fields.h"

namespace kpt::r257 {

PageForm WN_SPECIFICATIONS() {
  PageForm page = k7150::WN_SPECIFICATIONS();
  page.elements.Remove({scrambleInterface});
  page.elements[handsfreeInterface].key = handsFreeInterface;
  page.ShiftLines(handsFreeInterface, signallingInterface, 1);
  return page;
}

PageForm WN_UNIT_IDENTITY() {
  PageForm page = k7150::WN_UNIT_IDENTITY();
  page.elements.Remove({ownGpAdr_userProgrammable, despatcherButtonLongPressOperation, userGroupSelect});
  page.RowOf(ANNownIndNum).label = {};
  page.elements[{"Number or  Prefix / Ident     Norv        Group Attributes"}] =
      Label({.line = 3, .column = 30, .text = "Number or  Prefix / Ident (MPT1327 Format)", .width = 45});
  page.elements[{"Own Group Adr"}] = Label({.line = 4, .column = 1, .text = "Own Group Address", .width = 28});
  page.WindowOf(ownGpAdr) = {.line = 4, .column = 30, .width = 48, .height = 5};
  page.RowOf(ownGpAdr_ANN).column = 36;
  page.ShiftLines(numRngForIndCallsLowVal, numRngForGpCallsHighVal, -1);
  for (const ChoiceId field : {radioIsADesp, callQueuing, despatcherQueueRequests}) page.RowOf(field).column = 45;
  return page;
}

PageForm WN_UNIT_MISCELLANEOUS_CONTROLS() {
  PageForm page = k7150::WN_UNIT_MISCELLANEOUS_CONTROLS();
  page.elements.Remove({suppressAllSoundTones, singlePressPTTCall});
  page.ShiftLines(fcnButtonFcn, fcnButtonCallStr, 1);
  page.ShiftLines(normBckltngLevel, callbackFclty, 2);
  page.ShiftLines(toneSet, dtmfDialingTimeoutDuration, 3);
  return page;
}

PageForm WN_UNIT_DATA_PARAMETERS() {
  PageForm page = k7150::WN_UNIT_DATA_PARAMETERS();
  page.RowOf(statusSDMIncomingCallTone).label.text = "Incoming Call Queued Tones";
  return page;
}

}  // namespace kpt::r257
