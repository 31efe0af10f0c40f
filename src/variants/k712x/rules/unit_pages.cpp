#include "variants/k712x/rules/unit_pages.h"

#include "fields/fi_list.h"
#include "pages/k7150/rules/alert_parameters.h"
#include "pages/k7150/rules/miscellaneous_controls.h"
#include "variants/k712x/fields.h"

namespace kpt::k712x {
namespace {

constexpr ChoiceId CallKinds[] = {alertOnEmergCalls,   alertOnSpeechCalls, alertOnDataCalls,
                                  alertOnIncludeCalls, alertOnGroupCalls,  alertOnIndCalls};
constexpr ExternalAlert Alert{CallKinds};

}  // namespace

void EnableAlertParametersPage(FI_LIST& db) { Alert.Enable(db); }
Verdict ExtAlertChanged(FI_LIST& db, FieldEvent /*event*/) { return Alert.FollowSwitch(db); }
Verdict AlertOnAllCallsChanged(FI_LIST& db, FieldEvent /*event*/) { return Alert.FollowAllCalls(db); }
void AlertOnAllCallsUnpack(const Conversion& c) { Alert.DeriveAllCalls(c.db); }

Verdict FcnButtonFcnChanged(FI_LIST& db, FieldEvent event) {
  if (db[fcnButtonFcn].GetValueText() == "User Entry Status") db[fcnButtonOpn].SetValueByStr("Latching");
  return k7150::FcnButtonFcnChanged(db, event);
}

}  // namespace kpt::k712x
