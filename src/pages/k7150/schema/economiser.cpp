#include "pages/k7150/rules/economiser.h"

#include "pages/k7150/fields.h"
#include "pages/k7150/schema/schema.h"

namespace kpt::k7150 {
namespace {

constexpr ChoiceValue EconBckltngValues[] = {{"Dim", 1}, {"Off", 0}};

}  // namespace

SchemaRows EconomiserFields() {
  return {
      Choice(econTimeoutWithIgnOnEnabled,
             {.width = 13, .values = EnabledDisabled, .changed = EconTimeoutWithIgnOnEnabledChanged}),
      Number(econTimeoutWithIgnOnHrTime, {.initial = 1, .min = 0, .max = 18}),
      Number(econTimeoutWithIgnOnMinTime, {.initial = 0, .min = 0, .max = EconTimeoutWithIgnOnMinTimeMax}),
      Number(econTimeoutWithIgnOnSecTime,
             {.initial = 0, .min = EconTimeoutWithIgnOnSecTimeMin, .max = EconTimeoutWithIgnOnMinTimeMax}),
      Choice(econTimeoutWithIgnOffEnabled,
             {.width = 13, .values = EnabledDisabled, .changed = EconTimeoutWithIgnOffEnabledChanged}),
      Number(econTimeoutWithIgnOffHrTime, {.initial = 0, .min = 0, .max = 18}),
      Number(econTimeoutWithIgnOffMinTime, {.initial = 1, .min = 0, .max = EconTimeoutWithIgnOffMinTimeMax}),
      Number(econTimeoutWithIgnOffSecTime,
             {.initial = 0, .min = EconTimeoutWithIgnOffSecTimeMin, .max = EconTimeoutWithIgnOffMinTimeMax}),
      Choice(econBckltng, {.width = 7, .values = EconBckltngValues, .initial = "Off"}),
  };
}

}  // namespace kpt::k7150
