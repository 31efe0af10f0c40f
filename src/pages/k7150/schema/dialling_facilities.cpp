#include "pages/k7150/fields.h"
#include "pages/k7150/schema/schema.h"

namespace kpt::k7150 {
namespace {

constexpr ChoiceValue InterfleetGpCallsValues[] = {{"Disabled", 255}, {"Enabled", 0}};

}  // namespace

SchemaRows DiallingFacilitiesFields() {
  return {
      Choice(pabxCalls, {.width = 13, .values = EnabledDisabledInverted}),
      Choice(pstnCalls, {.width = 13, .values = EnabledDisabledInverted}),
      Choice(interfleetCalls, {.width = 13, .values = DisabledEnabledInverted}),
      Choice(interfleetGpCalls, {.width = 13, .values = InterfleetGpCallsValues}),
      Choice(alliCalls, {.width = 13, .values = DisabledEnabledInverted}),
      Choice(ntOpServCalls, {.width = 13, .values = DisabledEnabledInverted}),
      Choice(abbrevDial, {.width = 13, .values = EnabledDisabledInverted}),
      Number(abbrevDiallingLmt, {.initial = 0, .min = 0, .max = 49}),
      Choice(techAccess, {.width = 13, .values = DisabledEnabledInverted}),
      Choice(statusCalls, {.width = 13, .values = EnabledDisabledInverted}),
      Choice(dataCalls, {.width = 13, .values = EnabledDisabledInverted}),
      Choice(divertOwnCalls, {.width = 13, .values = EnabledDisabledInverted}),
      Choice(divertThirdPartyCalls, {.width = 13, .values = DisabledEnabledInverted}),
      Choice(dontDisturb, {.width = 13, .values = EnabledDisabledInverted}),
      Choice(drctDespCalls, {.width = 13, .values = DisabledEnabled}),
  };
}

}  // namespace kpt::k7150
