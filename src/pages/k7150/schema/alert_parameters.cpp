#include "pages/k7150/rules/alert_parameters.h"

#include "pages/k7150/fields.h"
#include "pages/k7150/schema/schema.h"

namespace kpt::k7150 {
namespace {

constexpr ChoiceValue CadenceValues[] = {{"Pulsed", 1}, {"Steady", 0}, {"Ringing", 2}};

}  // namespace

SchemaRows AlertParametersFields() {
  return {
      Choice(toneOnEmergencyCalls, {.width = 15, .values = EnabledDisabled}),
      Choice(toneOnSpeechCalls, {.width = 15, .values = EnabledDisabled}),
      Choice(toneOnDataCalls, {.width = 15, .values = EnabledDisabled}),
      Choice(toneOnGroupCalls, {.width = 15, .values = EnabledDisabled}),
      Choice(toneOnIndividualCalls, {.width = 15, .values = EnabledDisabled}),
      Choice(toneOnIncludeCalls, {.width = 15, .values = EnabledDisabled}),
      Choice(toneOnStatusCalls, {.width = 15, .values = EnabledDisabled}),
      Choice(extAlert, {.width = 15, .values = DisabledEnabled, .changed = ExtAlertChanged}),
      Number(delayTime, {.initial = 15, .min = 0, .max = 60}),
      Number(activeTime, {.initial = 10, .min = 1, .max = 60}),
      Choice(cadence, {.width = 15, .values = CadenceValues}),
      Choice(alertOnAllCalls, {.width = 15, .values = EnabledDisabled, .changed = AlertOnAllCallsChanged}),
      Choice(alertOnEmergCalls, {.width = 15, .values = EnabledDisabled}),
      Choice(alertOnSpeechCalls, {.width = 15, .values = EnabledDisabled}),
      Choice(alertOnDataCalls, {.width = 15, .values = EnabledDisabled}),
      Choice(alertOnIncludeCalls, {.width = 15, .values = EnabledDisabled}),
      Choice(alertOnStatusCalls, {.width = 15, .values = EnabledDisabled}),
      Choice(alertOnGroupCalls, {.width = 15, .values = EnabledDisabled}),
      Choice(alertOnIndCalls, {.width = 15, .values = EnabledDisabled}),
  };
}

}  // namespace kpt::k7150
