#include "pages/k7150/rules/unit_identity.h"

#include "fields/common_rules.h"
#include "pages/k7150/rules/own_ann_numbers.h"
#include "pages/k7150/rules/own_fleet_parameters.h"

namespace kpt::k7150 {
namespace {

// A range of the own fleet's numbers, which a low end of 0 switches off.
struct CallRange {
  Party party;
  NumberId low;

  std::int32_t Low(FI_LIST& db) const { return HasOwnFleet(db, party) ? db[low].GetValue() : 0; }
  std::int32_t Min(FI_LIST& db) const { return OwnFleet(db, party).MinFor(Low(db)); }
  std::int32_t Max(FI_LIST& db) const { return OwnFleet(db, party).MaxFor(Low(db)); }
};

constexpr CallRange IndividualCalls{Party::Individual, numRngForIndCallsLowVal};
constexpr CallRange GroupCalls{Party::Group, numRngForGpCallsLowVal};

Verdict FollowValues(FI_LIST& db) {
  EnableUnitIdentityPage(db);
  return Verdict::Accept;
}

}  // namespace

void EnableUnitIdentityPage(FI_LIST& db) {
  ApplyDiallingSchemeLocks(db);
  const bool ann = UsesAnn(db);
  const bool groupFleet = HasOwnFleet(db, Party::Group);
  db[ANNownIndNum].SetEnabled(ann);
  SetEnabled(db, {numRngForGpCallsLowVal, numRngForGpCallsHighVal}, groupFleet);
  for (const int row : db[ownGpAdr].Rows()) {
    const bool numbered = groupFleet && db[ownGpAdr_number].GetValue(row) != 0;
    db[ownGpAdr_number].SetEnabled(!ann && groupFleet, row);
    SetEnabled(db, {ownGpAdr_prefix, ownGpAdr_ident}, !ann && !numbered, row);
  }
}

Verdict OwnIndNumChanged(FI_LIST& db, FieldEvent /*event*/) { return FollowValues(db); }
Verdict OwnGpAdrANNChanged(FI_LIST& db, FieldEvent /*event*/) { return FollowValues(db); }

Verdict OwnGpAdrNumberChanged(FI_LIST& db, FieldEvent event) {
  if (IsEntry(event)) OwnGroupAddresses.ClearAddressIfNumbered(db);
  return FollowValues(db);
}

Verdict ANNownIndNumCheck(FI_LIST& db) { return CheckOwnAnnNumberInUse(db, {ANNownIndNum}, Party::Individual); }

Verdict OwnGpAdrANNCheck(FI_LIST& db) {
  return CheckOwnAnnNumberInUse(db, GroupAnnCell(db, db[ownGpAdr].GetCurrentRow()), Party::Group);
}

std::int32_t OwnIndNumMin(FI_LIST& db) { return NumberedFleet(db, Party::Individual).First(); }
std::int32_t OwnIndNumMax(FI_LIST& db) { return db[highIndNumInFt].GetValue(); }
std::int32_t OwnGpAdrNumberMin(FI_LIST& db) { return OwnGroupAddresses.NumberMin(db); }
std::int32_t OwnGpAdrNumberMax(FI_LIST& db) { return OwnGroupAddresses.NumberMax(db); }
std::int32_t OwnGpAdrIdentMin(FI_LIST& db) { return OwnGroupAddresses.IdentMin(db); }
std::int32_t NumRngForIndCallsLowValMin(FI_LIST& db) { return IndividualCalls.Min(db); }
std::int32_t NumRngForIndCallsLowValMax(FI_LIST& db) { return IndividualCalls.Max(db); }
std::int32_t NumRngForIndCallsHighValMin(FI_LIST& db) { return db[numRngForIndCallsLowVal].GetValue(); }
std::int32_t NumRngForIndCallsHighValMax(FI_LIST& db) { return IndividualCalls.Max(db); }
std::int32_t NumRngForGpCallsLowValMin(FI_LIST& db) { return GroupCalls.Min(db); }
std::int32_t NumRngForGpCallsLowValMax(FI_LIST& db) { return GroupCalls.Max(db); }
std::int32_t NumRngForGpCallsHighValMin(FI_LIST& db) { return GroupCalls.Low(db); }
std::int32_t NumRngForGpCallsHighValMax(FI_LIST& db) { return GroupCalls.Max(db); }

}  // namespace kpt::k7150
