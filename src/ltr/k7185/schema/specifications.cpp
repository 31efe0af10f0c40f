#include "ltr/k7185/rules/specifications.h"

#include "ltr/k7185/fields.h"
#include "ltr/k7185/schema/schema.h"

namespace kpt::k7185 {
namespace {

constexpr ChoiceValue RadioTypeValues[] = {
    {"K7185-3XX (136-174 MHz)", 35}, {"K7185-4XX (217-220 MHz)", 36}, {"K7185-5XX (400-470 MHz)", 37},
    {"K7185-6XX (450-520 MHz)", 38}, {"K7185-8XX (800-870 MHz)", 40},
};
constexpr ChoiceValue ConfigurationValues[] = {{"Not Set", 0}, {"K7185", 20}};

}  // namespace

SchemaRows SpecificationsFields() {
  return {
      Choice(
          radioType,
          {.width = 23, .values = RadioTypeValues, .initial = "K7185-8XX (800-870 MHz)", .changed = RadioTypeChanged}),
      Text(chassisSrlNum, {.length = 8, .initial = "00000000", .changed = ChassisSrlNumChanged}),
      Text(cbsn, {.length = 8, .initial = "Not Set", .check = CbsnCheck}),
      Choice(configuration, {.width = 7, .values = ConfigurationValues}),
  };
}

}  // namespace kpt::k7185
