#include "ltr/k7185/fields.h"
#include "ltr/k7185/schema/schema.h"

namespace kpt::k7185 {
namespace {

constexpr ChoiceValue SystemRevertValues[] = {{"Fixed", 0}, {"Last Rx", 1}};
constexpr ChoiceValue TonesLevelValues[] = {{"High", 1}, {"Low", 0}};
constexpr ChoiceValue KeyActions[] = {
    {"NONE", 0}, {"Talk Around", 1}, {"Auxiliary", 2}, {"External Alert", 3}, {"Group Scanning", 4}, {"Tones Level", 5},
};
constexpr ChoiceValue AuxKeyOpnValues[] = {{"Momentary", 1}, {"Latching", 0}};
constexpr ChoiceValue AuxActiveStateValues[] = {{"High", 0}, {"Low", 1}};

}  // namespace

SchemaRows RadioDependentDataFields() {
  const ChoiceSpec enabled{.width = 6, .values = EnabledDisabled};
  const ChoiceSpec disabled{.width = 6, .values = EnabledDisabled, .initial = "Disabled"};
  return {
      Button(systemBusyTone, enabled),
      Button(acknowledgeAlert, enabled),
      Button(radioInRepeaterMode, disabled),
      Button(scanning, enabled),
      Button(scanKey, enabled),
      Button(offHookScan, disabled),
      Button(systemRevert, {.width = 6, .values = SystemRevertValues, .initial = "Last Rx"}),
      Button(userProgScan, disabled),
      Button(systemSearch, disabled),
      Button(dispatchRingbackEnabled, disabled),
      Button(ricRingbackEnabled, disabled),
      Button(keypressConfTones, enabled),
      Button(keypressConfTonesLevel, {.width = 6, .values = TonesLevelValues}),
      Button(hookswitchMonitor, disabled),
      Choice(f1Key, {.width = 12, .values = KeyActions}),
      Choice(f2Key, {.width = 12, .values = KeyActions}),
      Choice(auxKeyOpn, {.width = 12, .values = AuxKeyOpnValues}),
      Choice(auxActiveState, {.width = 12, .values = AuxActiveStateValues}),
  };
}

}  // namespace kpt::k7185
