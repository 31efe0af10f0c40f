#include "pages/k7150/rules/unit_identity.h"

#include "pages/k7150/fields.h"
#include "pages/k7150/schema/schema.h"

namespace kpt::k7150 {
namespace {

constexpr ChoiceValue UserProgrammableValues[] = {
    {"Permanent", 0}, {"Selectable", 1}, {"Selectable + Scan", 2}, {"Scan", 3}};
constexpr ChoiceValue CtrlCatValues[] = {{"A", 1}, {"B", 2}, {"C", 4}, {"D", 8}};
constexpr ChoiceValue CallQueuingValues[] = {{"Full", 0}, {"Unanswered", 2}, {"None", 3}};

}  // namespace

SchemaRows UnitIdentityFields() {
  return {
      Number(ownIndNum, {.initial = 20, .min = OwnIndNumMin, .max = OwnIndNumMax, .changed = OwnIndNumChanged}),
      Text(ANNownIndNum, {.length = 8, .initial = "70020", .check = ANNownIndNumCheck, .changed = OwnIndNumChanged}),
      Table(ownGpAdr, {.rows = {.initial = 1, .min = 1, .max = 32}}),
      Number(ownGpAdr_number,
             {.initial = 0, .min = OwnGpAdrNumberMin, .max = OwnGpAdrNumberMax, .changed = OwnGpAdrNumberChanged}),
      Number(ownGpAdr_prefix, {.initial = 0, .min = 0, .max = 127}),
      Number(ownGpAdr_ident, {.initial = 0, .min = OwnGpAdrIdentMin, .max = 8100}),
      Text(ownGpAdr_ANN, {.length = 8, .initial = "0", .check = OwnGpAdrANNCheck, .changed = OwnGpAdrANNChanged}),
      Button(ownGpAdr_userProgrammable, {.width = 15, .values = UserProgrammableValues}),
      Number(numRngForIndCallsLowVal,
             {.initial = 20, .min = NumRngForIndCallsLowValMin, .max = NumRngForIndCallsLowValMax}),
      Number(numRngForIndCallsHighVal,
             {.initial = 89, .min = NumRngForIndCallsHighValMin, .max = NumRngForIndCallsHighValMax}),
      Number(numRngForGpCallsLowVal,
             {.initial = 0, .min = NumRngForGpCallsLowValMin, .max = NumRngForGpCallsLowValMax}),
      Number(numRngForGpCallsHighVal,
             {.initial = 0, .min = NumRngForGpCallsHighValMin, .max = NumRngForGpCallsHighValMax}),
      Choice(ctrlCat, {.width = 1, .values = CtrlCatValues}),
      Choice(radioIsADesp, {.width = 13, .values = DisabledEnabled}),
      Choice(callQueuing, {.width = 13, .values = CallQueuingValues}),
      Choice(despatcherQueueRequests, {.width = 15, .values = EnabledDisabled, .initial = "Disabled"}),
      Choice(despatcherButtonLongPressOperation, {.width = 15, .values = EnabledDisabledInverted}),
      Choice(userGroupSelect, {.width = 15, .values = EnabledDisabled, .initial = "Disabled"}),
  };
}

}  // namespace kpt::k7150
