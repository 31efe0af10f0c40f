#include "pages/k7150/rules/lookup_table.h"

#include "pages/k7150/fields.h"
#include "pages/k7150/schema/schema.h"

namespace kpt::k7150 {
namespace {

constexpr ChoiceValue FtTypeValues[] = {{"Individual", 0}, {"Group", 1}};

}  // namespace

SchemaRows LookupTableFields() {
  return {
      Table(lookupTable, {.rows = {.initial = 0, .min = 0, .max = 20}, .rowsChanged = UpdateLookupAccessStrings}),
      Number(lookupTable_numPref, {.initial = 200, .min = 200, .max = 327, .changed = LookupTableNumPrefChanged}),
      Number(lookupTable_ftNum, {.initial = 2001, .min = 2001, .max = 6050, .changed = LookupTableRowChanged}),
      Button(lookupTable_ftType, {.width = 10, .values = FtTypeValues, .changed = LookupTableRowChanged}),
      Number(lookupTable_highestNumInFt, {.initial = 79,
                                          .min = LookupTableHighestNumInFtMin,
                                          .max = LookupTableHighestNumInFtMax,
                                          .changed = LookupTableRowChanged}),
      Text(lookupTable_accessStr, {.length = 5, .initial = "200NN"}),
  };
}

}  // namespace kpt::k7150
