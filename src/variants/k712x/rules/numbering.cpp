#include "variants/k712x/rules/numbering.h"

#include "fields/fi_list.h"
#include "pages/k7150/rules/ann_fleet_structure.h"
#include "pages/k7150/rules/own_ann_numbers.h"
#include "pages/k7150/rules/own_fleet_identity.h"
#include "pages/k7150/rules/unit_identity.h"
#include "variants/k712x/fields.h"
#include "variants/k712x/rules/radio_model.h"

namespace kpt::k712x {
namespace {

constexpr int K7123Digits = 2;
constexpr int K7123HighestIndividual = 89;
constexpr int K7123HighestGroup = 99;
constexpr ModelGate HasItem138{.k7120 = EarlyAnnItems, .others = Between({3, 0}, {3, 99})};

bool IsK7123(FI_LIST& db) { return GetModel(db) == Model::K7123; }
bool IsK7123WithGroups(FI_LIST& db) { return IsK7123(db) && db[ftGpNum].GetValue() != 0; }

Verdict CheckOwnAnnNumber(FI_LIST& db, TextCell cell, Party party) {
  if (!UsesAnn(db)) return Verdict::Accept;
  if (FindOwnAnnFault(db, cell, party)) return Verdict::Refuse;
  const std::optional<NP_ANN_NUMBER> number = ParseAnnNumber(db, cell);
  const bool hasThreeDigits = number && number->GetForm() == NP_ANN_NUMBER::Form::FppFleet;
  return IsK7123(db) && hasThreeDigits ? Verdict::Refuse : Verdict::Accept;
}

}  // namespace

std::int32_t HighIndNumInFtMin(FI_LIST& db) {
  return IsK7123(db) ? FirstInFleetNumber(Party::Individual, K7123Digits) : k7150::HighIndNumInFtMin(db);
}

std::int32_t HighIndNumInFtMax(FI_LIST& db) {
  const bool tooLong = IsK7123(db) && GetInFleetDigitCount(db[highIndNumInFt].GetValue()) > K7123Digits;
  return tooLong && GetDiallingSchemeCode(db) != DiallingScheme::Zvei ? K7123HighestIndividual
                                                                      : k7150::HighIndNumInFtMax(db);
}

std::int32_t HighGpNumInFtMin(FI_LIST& db) {
  return IsK7123WithGroups(db) ? FirstInFleetNumber(Party::Group, K7123Digits) : k7150::HighGpNumInFtMin(db);
}

std::int32_t HighGpNumInFtMax(FI_LIST& db) {
  return IsK7123WithGroups(db) ? K7123HighestGroup : k7150::HighGpNumInFtMax(db);
}

Verdict HighGpNumInFtChanged(FI_LIST& db, FieldEvent event) {
  if (IsEntry(event) && GetModel(db) == Model::K7120 && db[highGpNumInFt].HasChanged()) {
    // While the low end is 0, so are the bounds of both ends.
    db[numRngForGpCallsLowVal].SetValue(1);
    db[numRngForGpCallsLowVal].SetValue(NumRngForGpCallsLowValMin(db));
    db[numRngForGpCallsHighVal].SetValue(NumRngForGpCallsHighValMax(db));
  }
  return Verdict::Accept;
}

Verdict ANNownIndNumCheck(FI_LIST& db) { return CheckOwnAnnNumber(db, {ANNownIndNum}, Party::Individual); }

Verdict OwnGpAdrANNCheck(FI_LIST& db) {
  return CheckOwnAnnNumber(db, GroupAnnCell(db, db[ownGpAdr].GetCurrentRow()), Party::Group);
}

void AnnNumModelItem138Pack(const Conversion& c) {
  if (EarlyAnnItems.IsOpen(c.version)) c.item.Append(c.db[annNumModel].GetValue());
  if (HasItem138.IsOpen(c.db)) c.item.cursor = c.valueSize;
}

}  // namespace kpt::k712x
