#include "pages/k7150/rules/network_identity.h"

#include "pages/k7150/fields.h"
#include "pages/k7150/schema/schema.h"

namespace kpt::k7150 {
namespace {

constexpr ChoiceValue NtTypeValues[] = {{"National", 1}, {"Regional", 0}};
constexpr ChoiceValue TransmitSlotTimingValues[] = {{"MPT", 0}, {"Norv", 1}};

}  // namespace

SchemaRows NetworkIdentityFields() {
  return {
      Choice(ntType, {.width = 8, .values = NtTypeValues, .changed = NtTypeChanged}),
      Table(ntIdentCode, {.rows = {.initial = 1, .min = 1, .max = 8}}),
      Number(ntIdentCode_netopid, {.initial = 1, .min = 0, .max = NtIdentCodeNetopidMax}),
      Text(sYNC, {.length = 4, .initial = "C4D7", .check = SYNCCheck}),
      Number(areaFldLen, {.initial = 7, .min = 0, .max = AreaFldLenMax}),
      Number(zoneFldLen, {.initial = 3, .min = 0, .max = ZoneFldLenMax}),
      Number(silFldLen, {.initial = 0, .min = SilFldLenMin, .max = SilFldLenMax}),
      Number(numPresselOnMsg, {.initial = 1, .min = 1, .max = 5}),
      Number(numPresselOffMsg, {.initial = 1, .min = 0, .max = 5}),
      Button(multipleRegistration, {.width = 10, .values = EnabledDisabledInverted, .initial = "Disabled"}),
      Button(transmitSlotTiming, {.width = 10, .values = TransmitSlotTimingValues}),
  };
}

}  // namespace kpt::k7150
