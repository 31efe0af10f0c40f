#include "pages/k7150/rules/acquisition_data.h"

#include "pages/k7150/fields.h"
#include "pages/k7150/schema/schema.h"

namespace kpt::k7150 {
namespace {

constexpr ChoiceValue TypeValues[] = {{"Full", 0}, {"Area", 1}, {"Zone", 2}};

}  // namespace

SchemaRows AcquisitionDataFields() {
  return {
      Table(acqAuthrn, {.rows = {.initial = 0, .min = 0, .max = 8}}),
      Button(acqAuthrn_type, {.width = 4, .values = TypeValues, .check = AcqAuthrnTypeCheck}),
      Number(acqAuthrn_code, {.initial = 0, .min = 0, .max = AcqAuthrnCodeMax}),
      Table(nddPrefData, {.rows = {.initial = 0, .min = 0, .max = 4}}),
      Number(nddPrefData_fldLen, {.initial = 1, .min = 1, .max = NddPrefDataFldLenMax}),
      Number(nddPrefData_priority, {.initial = 10, .min = 1, .max = 10}),
      Number(nddPrefData_value, {.initial = 1, .min = 0, .max = NddPrefDataValueMax}),
      Number(homeZone, {.initial = 0, .min = 0, .max = HomeZoneMax}),
  };
}

}  // namespace kpt::k7150
