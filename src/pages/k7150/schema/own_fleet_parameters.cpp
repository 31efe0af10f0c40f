#include "pages/k7150/rules/own_fleet_parameters.h"

#include "pages/k7150/fields.h"
#include "pages/k7150/schema/schema.h"

namespace kpt::k7150 {
namespace {

constexpr ChoiceValue DiallingSchemeValues[] = {{"MPT1343", 1}, {"ZVEI", 2}, {"Number Presets", 4}, {"Norv ANN", 8}};
constexpr ChoiceValue FoacsuValues[] = {{"Disallowed", 255}, {"Allowed", 0}};

}  // namespace

SchemaRows OwnFleetParametersFields() {
  return {
      Number(primeDespNum, {.initial = 0, .min = PrimeDespNumMin, .max = PrimeDespNumMax}),
      Number(primeEmergAdrNumber, {.initial = 0,
                                   .min = PrimeEmergAdrNumberMin,
                                   .max = PrimeEmergAdrNumberMax,
                                   .changed = PrimeEmergAdrNumberChanged}),
      Number(primeEmergAdrPrefix, {.initial = 0, .min = 0, .max = 127}),
      Number(primeEmergAdrIdent, {.initial = 0, .min = PrimeEmergAdrIdentMin, .max = 8100}),
      Choice(diallingScheme, {.width = 20, .values = DiallingSchemeValues, .changed = DiallingSchemeChanged}),
      Choice(foacsu, {.width = 13, .values = FoacsuValues}),
      Number(defCallTimeLimit,
             {.initial = 60, .min = DefCallTimeLimitMin, .max = DefCallTimeLimitMax, .step = DefCallTimeLimitStep}),
      Number(defEmergCallTimeLimit, {.initial = 600,
                                     .min = DefEmergCallTimeLimitMin,
                                     .max = DefEmergCallTimeLimitMax,
                                     .step = DefEmergCallTimeLimitStep}),
      Number(tu, {.initial = 60, .min = 0, .max = 180, .step = 30}),
      Choice(callTimeCountup, {.width = 13, .values = EnabledDisabled}),
      Choice(ignoreTSCCallTimeLimit, {.width = 13, .values = EnabledDisabled, .initial = "Disabled"}),
  };
}

}  // namespace kpt::k7150
