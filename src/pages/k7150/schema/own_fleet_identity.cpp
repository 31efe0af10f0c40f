#include "pages/k7150/rules/own_fleet_identity.h"

#include "pages/k7150/fields.h"
#include "pages/k7150/rules/ann_fleet_structure.h"
#include "pages/k7150/schema/schema.h"

namespace kpt::k7150 {
namespace {

constexpr ChoiceValue AnnNumModelValues[] = {{"Small", 0}, {"Medium", 1}, {"Large", 2}, {"Extended large", 3}};

}  // namespace

SchemaRows OwnFleetIdentityFields() {
  return {
      Number(ftNumPref, {.initial = 200, .min = 200, .max = 327, .changed = FtNumPrefChanged}),
      Number(ftIndNum, {.initial = 2001, .min = 2001, .max = 6050}),
      Number(highIndNumInFt, {.initial = 89, .min = HighIndNumInFtMin, .max = HighIndNumInFtMax}),
      Number(ftGpNum, {.initial = 0, .min = FtGpNumMin, .max = FtGpNumMax, .changed = FtGpNumChanged}),
      Number(highGpNumInFt, {.initial = 0, .min = HighGpNumInFtMin, .max = HighGpNumInFtMax}),
      Choice(annNumModel, {.width = 14, .values = AnnNumModelValues, .changed = FtNumPrefChanged}),
      Table(annFleetStructure, {.rows = {.initial = 1, .min = 1, .max = 127}}),
      Number(annFleetStructure_prefixStart, {.initial = AnnFleetStructurePrefixStartDefault,
                                             .min = AnnFleetStructurePrefixStartMin,
                                             .max = AnnFleetStructurePrefixStartMax,
                                             .changed = AnnFleetStructurePrefixStartChanged}),
      Number(annFleetStructure_prefixStop, {.initial = AnnFleetStructurePrefixStopDefault,
                                            .min = AnnFleetStructurePrefixStopMin,
                                            .max = AnnFleetStructurePrefixStopMax,
                                            .changed = AnnFleetStructurePrefixStopChanged}),
      Number(annFleetStructure_fpp, {.initial = 0, .min = 0, .max = 10}),
      Number(annFleetStructure_mep, {.initial = 0, .min = 0, .max = AnnFleetStructureMepMax}),
  };
}

}  // namespace kpt::k7150
