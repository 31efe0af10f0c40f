#include "releases/2.11/rules/data_parameters.h"

#include "fields/common_rules.h"
#include "releases/2.11/fields.h"

namespace kpt::r211 {
namespace {

constexpr FieldId DataParameters[] = {
    shortDataMessage, tGI, tGG, nonPrescribedData, numOfVDPRetries, vDPVersionNum, waitACK, dci, await, bwait,
    npdLeadInTone,    sYND};

// The only fixed value that is not also the default.
constexpr int FixedDci = 1000;

}  // namespace

void LockFixedDataParameters(FI_LIST& db) {
  SetDefaults(db, DataParameters);
  db[dci].SetValue(FixedDci);
  SetLocked(db, DataParameters, true);
}

}  // namespace kpt::r211
