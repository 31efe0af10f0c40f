/*
 * Keeps the store in step with the system list: once a new number or type is accepted, the record
 * at the same position is overwritten. Row and record are matched by position, so both must keep
 * the same order.
 */
#include "ltr/k7185/rules/system_definitions.h"

#include "fields/common_rules.h"
#include "ltr/k7185/rules/system_store.h"

namespace kpt::k7185 {
namespace {

void UpdateSystemOfCurrentRow(FI_LIST& db) {
  SYSTEM_RECORD& system = StoreOf(db).systems.at(db[systemList].GetCurrentRow());
  // Compared before the number is overwritten, since currentSystem still holds the old one.
  const bool isCurrent = system.number == db[currentSystem].GetValue();
  system.number = CurrentValue(db, systemList_systemNumber);
  system.isLtr = CurrentValue(db, systemList_systemType) != 0;
  if (isCurrent) ShowSystemHeading(db, system);
}

}  // namespace

std::int32_t SystemListSystemNumberDefault(FI_LIST& db) {
  return db[systemList].GetRowCount() == 1 ? 1 : LowestFreeNumber(db, systemList_systemNumber, 1);
}

Verdict SystemListSystemNumberChanged(FI_LIST& db, FieldEvent /*event*/) {
  const Verdict verdict = CheckNumberIsFree(db, systemList_systemNumber);
  // A number already taken must not reach the store, where systems are found by number.
  if (verdict == Verdict::Accept) UpdateSystemOfCurrentRow(db);
  return verdict;
}

Verdict SystemListSystemTypeChanged(FI_LIST& db, FieldEvent /*event*/) {
  UpdateSystemOfCurrentRow(db);
  return Verdict::Accept;
}

Verdict CheckNumberIsFree(FI_LIST& db, NumberId column) {
  if (!db[column].HasChanged()) return Verdict::Accept;
  return CheckUnique(db, column, "ERROR! Invalid Number - it has already been used");
}

}  // namespace kpt::k7185
