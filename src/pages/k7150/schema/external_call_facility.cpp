#include "pages/k7150/rules/external_call_facility.h"

#include "pages/k7150/fields.h"
#include "pages/k7150/schema/schema.h"

namespace kpt::k7150 {

SchemaRows ExternalCallFacilityFields() {
  return {
      Text(ecrCallStr, {.length = 31, .changed = EcrCallStrChanged}),
      Choice(sosCalls, {.width = 13, .values = EnabledDisabled, .changed = SosCallsChanged}),
      Choice(ecrCallClear, {.width = 13, .values = EnabledDisabled, .initial = "Disabled"}),
      Number(numOfRetries, {.initial = 20, .min = 0, .max = 255}),
      Number(sosCallTimeLimit,
             {.initial = 120, .min = SosCallTimeLimitMin, .max = 120, .changed = SosCallTimeLimitChanged}),
      Number(sosTxTime, {.initial = 8, .min = 0, .max = 120, .changed = SosTxTimeChanged}),
      Number(sosRxTime, {.initial = 7, .min = 0, .max = 120, .changed = SosRxTimeChanged}),
      Choice(muteRxAudioSOSCalls, {.width = 13, .values = EnabledDisabledInverted}),
  };
}

}  // namespace kpt::k7150
