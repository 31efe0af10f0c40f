#include "pages/k7150/rules/data_parameters.h"

#include "pages/k7150/fields.h"
#include "pages/k7150/schema/schema.h"

namespace kpt::k7150 {
namespace {

constexpr ChoiceValue WaitACKValues[] = {{"0.5", 5}, {"1", 10}, {"1.5", 15}, {"2", 20}};
constexpr ChoiceValue NpdLeadInToneValues[] = {{"0", 1},    {"100", 8},  {"200", 15},
                                               {"300", 23}, {"400", 30}, {"500", 38}};
constexpr ChoiceValue NpdLeadOutToneValues[] = {{"0", 0}, {"20", 2}, {"40", 3}, {"60", 5}, {"80", 6}, {"100", 8}};

}  // namespace

SchemaRows DataParametersFields() {
  return {
      Choice(shortDataMessage, {.width = 13, .values = EnabledDisabled}),
      Number(tGI, {.initial = 5, .min = 0, .max = 16}),
      Number(tGG, {.initial = 10, .min = 1, .max = 30}),
      Choice(statusSDMIncomingCallTone, {.width = 13, .values = EnabledDisabledInverted}),
      Text(SDMDespCallStr, {.length = 31, .check = SDMDespCallStrCheck}),
      Choice(nonPrescribedData, {.width = 13, .values = EnabledDisabled}),
      Number(numOfVDPRetries, {.initial = 5, .min = 1, .max = 16}),
      Choice(waitACK, {.width = 3, .values = WaitACKValues}),
      Number(dci, {.initial = 500, .min = 100, .max = 2000, .step = 100}),
      Number(await, {.initial = 1, .min = 1, .max = 15}),
      Number(bwait, {.initial = 5, .min = 5, .max = 15}),
      Choice(npdLeadInTone, {.width = 3, .values = NpdLeadInToneValues, .initial = "200"}),
      Choice(npdLeadOutTone, {.width = 3, .values = NpdLeadOutToneValues}),
      Text(sYND, {.length = 4, .initial = "EB23", .check = SYNDCheck}),
  };
}

}  // namespace kpt::k7150
