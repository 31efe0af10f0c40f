#include "pages/k7150/rules/alert_parameters.h"

#include <algorithm>

#include "fields/common_rules.h"
#include "pages/k7150/fields.h"

namespace kpt::k7150 {
namespace {

constexpr int ActiveTimeByte = 1;

constexpr ChoiceId CallKinds[] = {alertOnEmergCalls,  alertOnSpeechCalls, alertOnDataCalls, alertOnIncludeCalls,
                                  alertOnStatusCalls, alertOnGroupCalls,  alertOnIndCalls};
constexpr ExternalAlert Alert{CallKinds};

}  // namespace

void ExternalAlert::Enable(FI_LIST& db) const {
  const bool on = db[extAlert].IsOn();
  SetEnabled(db, {delayTime, activeTime, cadence, alertOnAllCalls}, on);
  for (const ChoiceId kind : callKinds) db[kind].SetEnabled(on && !db[alertOnAllCalls].IsOn());
}

Verdict ExternalAlert::FollowSwitch(FI_LIST& db) const {
  Enable(db);
  return Verdict::Accept;
}

Verdict ExternalAlert::FollowAllCalls(FI_LIST& db) const {
  if (db[alertOnAllCalls].IsOn()) {
    for (const ChoiceId kind : callKinds) db[kind].SetValueByStr("Enabled");
  }
  return FollowSwitch(db);
}

void ExternalAlert::DeriveAllCalls(FI_LIST& db) const {
  db[alertOnAllCalls].SetValue(std::ranges::all_of(callKinds, [&db](ChoiceId kind) { return db[kind].IsOn(); }));
}

void EnableAlertParametersPage(FI_LIST& db) { Alert.Enable(db); }

Verdict ExtAlertChanged(FI_LIST& db, FieldEvent /*event*/) { return Alert.FollowSwitch(db); }
Verdict AlertOnAllCallsChanged(FI_LIST& db, FieldEvent /*event*/) { return Alert.FollowAllCalls(db); }

void ExtAlertPack(const Conversion& c) {
  if (!c.db[extAlert].IsOn()) c.item.SetData(ActiveTimeByte, 0);
  c.item.cursor = c.valueSize;
}

void ExtAlertUnpack(const Conversion& c) {
  const bool on = c.db[activeTime].GetValue() != 0;
  c.db[extAlert].SetValue(on);
  if (!on) c.db[activeTime].SetDefault();
}

void AlertOnAllCallsUnpack(const Conversion& c) { Alert.DeriveAllCalls(c.db); }

}  // namespace kpt::k7150
