/*
 * Fills in settings that older data lacks by writing set values into the fields. Before wraps an
 * Action, such as one of the Assume functions, in a FixUp that runs it only for data read as an
 * older version. The Assume functions overwrite their fields without looking at them, so this
 * comparison is what keeps settings that newer data did supply.
 */
#include "pages/k7150/rules/old_databases.h"

#include <utility>

#include "fields/fi_list.h"
#include "pages/k7150/fields.h"

namespace kpt::k7150 {

FixUp Before(Version first, Action step) {
  return [first, step = std::move(step)](FI_LIST& db, Version asRead) {
    // Data of exactly version `first` is left alone.
    if (asRead < first) step(db);
  };
}

void AssumeOneNetwork(FI_LIST& db) {
  db[networkOneEnabled].SetValueByStr("Enabled");
  db[networkTwoEnabled].SetValueByStr("Disabled");
}

void AssumeFixedVoteNowMargin(FI_LIST& db) { db[voteNowAdviceMargin].SetValue(2); }

void AssumeFixedHunting(FI_LIST& db) {
  db[th].SetValue(10);
  for (const NumberId margin : {lm1, lm2, lm3}) db[margin].SetValue(10);
  db[ns].SetValue(2);
}

void AssumeNoResetAfterError(FI_LIST& db) { db[resetAfterError].SetValueByStr("Disabled"); }

void AssumeFixedDataProtocol(FI_LIST& db) {
  db[tGI].SetValue(5);
  db[tGG].SetValue(10);
  db[nonPrescribedData].SetValueByStr("Enabled");
  db[numOfVDPRetries].SetValue(5);
  db[waitACK].SetValueByStr("0.5");
  db[dci].SetValue(500);
  db[await].SetValue(1);
  db[bwait].SetValue(5);
  db[npdLeadInTone].SetValueByStr("0");
  db[sYND].SetValue("EB23");
}

void AssumeShortDataMessages(FI_LIST& db) { db[shortDataMessage].SetValueByStr("Enabled"); }
void AssumeDualPortUim(FI_LIST& db) { db[UIMType].SetValueByStr("Dual Port"); }
void AssumeDefaultDtmfTimeout(FI_LIST& db) { db[dtmfDialingTimeoutDuration].SetDefault(); }

}  // namespace kpt::k7150
