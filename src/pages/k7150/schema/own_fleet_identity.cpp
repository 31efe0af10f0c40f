#include "pages/k7150/fields.h"
#include "pages/k7150/schema/schema.h"

namespace kpt::k7150 {
namespace {

constexpr ChoiceValue AnnNumModelValues[] = {{"Small", 0}, {"Medium", 1}, {"Large", 2}, {"Extended large", 3}};

}  // namespace

SchemaRows OwnFleetIdentityFields() {
  return {
      Number(ftNumPref, {.initial = 200, .min = 200, .max = 327}),
      Number(ftIndNum, {.initial = 2001, .min = 2001, .max = 6050}),
      Number(highIndNumInFt, {.initial = 89}),
      Number(ftGpNum, {.initial = 0}),
      Number(highGpNumInFt, {.initial = 0}),
      Choice(annNumModel, {.width = 14, .values = AnnNumModelValues}),
      Table(annFleetStructure, {.rows = {.initial = 1, .min = 1, .max = 127}}),
      Number(annFleetStructure_prefixStart, {}),
      Number(annFleetStructure_prefixStop, {}),
      Number(annFleetStructure_fpp, {.initial = 0, .min = 0, .max = 10}),
      Number(annFleetStructure_mep, {.initial = 0, .min = 0}),
  };
}

}  // namespace kpt::k7150
