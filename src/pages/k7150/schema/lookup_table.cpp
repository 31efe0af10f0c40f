#include "pages/k7150/fields.h"
#include "pages/k7150/schema/schema.h"

namespace kpt::k7150 {
namespace {

constexpr ChoiceValue FtTypeValues[] = {{"Individual", 0}, {"Group", 1}};

}  // namespace

SchemaRows LookupTableFields() {
  return {
      Table(lookupTable, {.rows = {.initial = 0, .min = 0, .max = 20}}),
      Number(lookupTable_numPref, {.initial = 200, .min = 200, .max = 327}),
      Number(lookupTable_ftNum, {.initial = 2001, .min = 2001, .max = 6050}),
      Button(lookupTable_ftType, {.width = 10, .values = FtTypeValues}),
      Number(lookupTable_highestNumInFt, {.initial = 79}),
      Text(lookupTable_accessStr, {.length = 5, .initial = "200NN"}),
  };
}

}  // namespace kpt::k7150
