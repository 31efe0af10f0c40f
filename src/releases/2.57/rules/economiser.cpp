#include "releases/2.57/rules/economiser.h"

#include "fields/fi_list.h"
#include "pages/k7150/rules/economiser.h"
#include "releases/2.57/fields.h"

namespace kpt::r257 {
namespace {

constexpr int SecondsWhenDisabled = 10;

Verdict FollowSwitch(FI_LIST& db, ChoiceId enabled, NumberId hours, NumberId minutes, NumberId seconds) {
  if (!db[enabled].IsOn()) {
    db[hours].SetValue(0);
    db[minutes].SetValue(0);
    db[seconds].SetValue(SecondsWhenDisabled);
  }
  EnableEconomiserPage(db);
  return Verdict::Accept;
}

}  // namespace

Verdict EconTimeoutWithIgnOnEnabledChanged(FI_LIST& db, FieldEvent /*event*/) {
  return FollowSwitch(db, econTimeoutWithIgnOnEnabled, econTimeoutWithIgnOnHrTime, econTimeoutWithIgnOnMinTime,
                      econTimeoutWithIgnOnSecTime);
}

Verdict EconTimeoutWithIgnOffEnabledChanged(FI_LIST& db, FieldEvent /*event*/) {
  return FollowSwitch(db, econTimeoutWithIgnOffEnabled, econTimeoutWithIgnOffHrTime, econTimeoutWithIgnOffMinTime,
                      econTimeoutWithIgnOffSecTime);
}

}  // namespace kpt::r257
