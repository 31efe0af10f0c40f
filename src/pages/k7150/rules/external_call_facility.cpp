/*
 * Enables the SOS fields in a chain and keeps the SOS times within their limit. A call string
 * enables the SOS switch, and the string and the switch together enable the retries and the times.
 * The rules for the limit and for both times end in one shared check of their sum.
 */
#include "pages/k7150/rules/external_call_facility.h"

#include "database/nibbles.h"
#include "fields/common_rules.h"
#include "pages/k7150/fields.h"

namespace kpt::k7150 {
namespace {

constexpr int NoLimit = 0;
constexpr int ShortestLimit = 10;

// Leaving a field is not judged, so that the user can move on to put another of the three right.
Verdict CheckTimesFit(FI_LIST& db, FieldEvent event, std::string_view message) {
  // With a limit of 30, times of 20 and 10 fit, while 20 and 11 are refused.
  const bool fit = db[sosTxTime].GetValue() + db[sosRxTime].GetValue() <= db[sosCallTimeLimit].GetValue();
  return fit || event == FieldEvent::Leave ? Verdict::Accept : db.Refuse(message);
}

}  // namespace

void EnableExternalCallFacilityPage(FI_LIST& db) {
  const bool hasCall = !db[ecrCallStr].GetValue().empty();
  db[sosCalls].SetEnabled(hasCall);
  SetEnabled(db, {numOfRetries, sosCallTimeLimit, sosTxTime, sosRxTime}, hasCall && db[sosCalls].IsOn());
}

Verdict EcrCallStrChanged(FI_LIST& db, FieldEvent /*event*/) {
  // The page is updated before the text is judged, so it follows the string even when that is
  // refused.
  EnableExternalCallFacilityPage(db);
  return CheckCharacters(db, ecrCallStr, DialCharacters,
                         "ERROR! ECR CALL STRING may contain the following characters '0' - '9', '*' and '#' ");
}

Verdict SosCallsChanged(FI_LIST& db, FieldEvent /*event*/) {
  EnableExternalCallFacilityPage(db);
  return Verdict::Accept;
}

std::int32_t SosCallTimeLimitMin(FI_LIST& db) {
  // The minimum depends on the value itself: 0 is let through, while 1 to 9 fall below the minimum
  // of 10.
  return db[sosCallTimeLimit].GetValue() == NoLimit ? NoLimit : ShortestLimit;
}

Verdict SosCallTimeLimitChanged(FI_LIST& db, FieldEvent event) {
  // The times are cleared before the check, since any positive sum would exceed a limit of 0.
  if (event != FieldEvent::Leave && db[sosCallTimeLimit].GetValue() == NoLimit) {
    db[sosTxTime].SetValue(0);
    db[sosRxTime].SetValue(0);
  }
  return CheckSosCallTimeLimit(db, event);
}

Verdict CheckSosCallTimeLimit(FI_LIST& db, FieldEvent event) {
  return CheckTimesFit(
      db, event, "ERROR! The CALL TIME LIMIT must be greater than or equal to the sum of the RX TIME and TX TIME.");
}

Verdict SosTxTimeChanged(FI_LIST& db, FieldEvent event) {
  return CheckTimesFit(
      db, event, "ERROR! The sum of the TX TIME and the RX TIME must be less than or equal to the CALL TIME LIMIT.");
}

// The sum is the same whichever time has changed, so the check and its message are shared.
Verdict SosRxTimeChanged(FI_LIST& db, FieldEvent event) { return SosTxTimeChanged(db, event); }

}  // namespace kpt::k7150
