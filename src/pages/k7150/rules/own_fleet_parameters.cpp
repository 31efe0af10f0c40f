#include "pages/k7150/rules/own_fleet_parameters.h"

#include "fields/common_rules.h"
#include "pages/k7150/rules/own_ann_numbers.h"
#include "pages/k7150/rules/rule_traits.h"

namespace kpt::k7150 {
namespace {

constexpr Version FirstWithAnn{3, 0};

constexpr AddressFields EmergencyAddress{Party::Individual, primeEmergAdrNumber, primeEmergAdrPrefix,
                                         primeEmergAdrIdent};

struct TimeRange {
  std::int32_t min;
  std::int32_t max;
  std::int32_t step;
};

constexpr TimeRange NoLimit{0, 0, 1};
constexpr TimeRange InSeconds{10, 254, 1};
constexpr TimeRange InMinutes{300, 780, 60};

// The range by which a call time limit is judged depends on the limit itself.
TimeRange RangeOf(FI_LIST& db, NumberId limit) {
  const std::int32_t seconds = db[limit].GetValue();
  if (seconds <= 0) return NoLimit;
  if (seconds <= InSeconds.max) return InSeconds;
  return {InMinutes.min, InMinutes.max, seconds < InMinutes.min ? 1 : InMinutes.step};
}

// Under ANN the fleet's own fields are locked and may be stale: the prime numbers are those of the own number's fleet.
Fleet OwnIndividuals(FI_LIST& db) { return OwnFleet(db, Party::Individual); }

int IdentOf(FI_LIST& db, std::int32_t number) { return OwnIndividuals(db).EndingAt(number).IdentOf(number); }

}  // namespace

void EnableOwnFleetParametersPage(FI_LIST& db) {
  SetEnabled(db, {primeEmergAdrPrefix, primeEmergAdrIdent}, db[primeEmergAdrNumber].GetValue() == 0);
}

void ApplyDiallingSchemeLocks(FI_LIST& db) {
  const bool ann = UsesAnn(db);
  SetLocked(db, {ownIndNum, ownGpAdr, ownGpAdr_number, ownGpAdr_prefix, ownGpAdr_ident}, ann);
  SetLocked(db, {ftNumPref, ftIndNum, highIndNumInFt, ftGpNum, highGpNumInFt}, ann);

  SetLocked(db, {annNumModel, annFleetStructure}, !ann);
  for (FI_BASE* column : db[annFleetStructure].GetColumns()) column->SetLocked(!ann);
  for (const int row : Indexes(db[ownGpAdr].GetCapacity())) db[GroupAnnCell(db, row).field].SetLocked(!ann);
  if (TraitsOf(db).schemeLocksOwnAnnNumber) db[ANNownIndNum].SetLocked(!ann);
}

Verdict DiallingSchemeChanged(FI_LIST& db, FieldEvent /*event*/) {
  ApplyDiallingSchemeLocks(db);
  return Verdict::Accept;
}

Verdict PrimeEmergAdrNumberChanged(FI_LIST& db, FieldEvent event) {
  if (IsEntry(event)) EmergencyAddress.ClearAddressIfNumbered(db);
  EnableOwnFleetParametersPage(db);
  return Verdict::Accept;
}

std::int32_t PrimeDespNumMin(FI_LIST& db) { return OwnIndividuals(db).MinFor(db[primeDespNum].GetValue()); }
std::int32_t PrimeDespNumMax(FI_LIST& db) { return OwnIndividuals(db).MaxFor(db[primeDespNum].GetValue()); }

std::int32_t PrimeEmergAdrNumberMin(FI_LIST& db) {
  return OwnIndividuals(db).MinFor(db[primeEmergAdrNumber].GetValue());
}
std::int32_t PrimeEmergAdrNumberMax(FI_LIST& db) {
  return OwnIndividuals(db).MaxFor(db[primeEmergAdrNumber].GetValue());
}

std::int32_t PrimeEmergAdrIdentMin(FI_LIST& db) { return EmergencyAddress.IdentMin(db); }
std::int32_t DefCallTimeLimitMin(FI_LIST& db) { return RangeOf(db, defCallTimeLimit).min; }
std::int32_t DefCallTimeLimitMax(FI_LIST& db) { return RangeOf(db, defCallTimeLimit).max; }
std::int32_t DefCallTimeLimitStep(FI_LIST& db) { return RangeOf(db, defCallTimeLimit).step; }
std::int32_t DefEmergCallTimeLimitMin(FI_LIST& db) { return RangeOf(db, defEmergCallTimeLimit).min; }
std::int32_t DefEmergCallTimeLimitMax(FI_LIST& db) { return RangeOf(db, defEmergCallTimeLimit).max; }
std::int32_t DefEmergCallTimeLimitStep(FI_LIST& db) { return RangeOf(db, defEmergCallTimeLimit).step; }

void PrimeDespNumPack(const Conversion& c) {
  const std::int32_t number = c.db[primeDespNum].GetValue();
  PackIdent(c.item, number == 0 ? 0 : IdentOf(c.db, number));
}

void PrimeDespNumUnpack(const Conversion& c) {
  const int ident = UnpackIdent(c.item);
  c.db[primeDespNum].SetValue(ident == 0 ? 0 : NumberedFleet(c.db, Party::Individual).NumberOf(ident));
}

void PrimeEmergAdrNumberPack(const Conversion& c) {
  const std::int32_t number = c.db[primeEmergAdrNumber].GetValue();
  PackAddress(c.item, number == 0 ? EmergencyAddress.Get(c.db) : Address{OwnFleetPrefix(c.db), IdentOf(c.db, number)});
}

void PrimeEmergAdrNumberUnpack(const Conversion& c) { EmergencyAddress.Set(c.db, UnpackAddress(c.item)); }

void DiallingSchemePack(const Conversion& c) {
  const bool unknownToRadio = UsesAnn(c.db) && c.version < FirstWithAnn;
  c.item.Append(static_cast<int>(unknownToRadio ? DiallingScheme::Mpt1343 : GetDiallingSchemeCode(c.db)));
}

void DiallingSchemeUnpack(const Conversion& c) {
  c.db[diallingScheme].SetValueIfListed(c.item.GetData(0));
  ApplyDiallingSchemeLocks(c.db);
}

}  // namespace kpt::k7150
