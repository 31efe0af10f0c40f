/*
 * Steps from the current system to the next or previous one in the store, saving the current one's
 * fields before another is shown.
 */
#include "ltr/k7185/rules/navigation.h"

#include <algorithm>

#include "ltr/k7185/rules/system_store.h"

namespace kpt::k7185 {
namespace {

Verdict Step(FI_LIST& db, FieldEvent event, int direction) {
  const std::vector<SYSTEM_RECORD>& systems = StoreOf(db).systems;
  const auto count = std::ssize(systems);
  if (event != FieldEvent::Select || count < 2) return Verdict::Accept;

  SaveCurrentSystem(db);
  const auto place = std::ranges::find(systems, db[currentSystem].GetValue(), &SYSTEM_RECORD::number) - systems.begin();
  // Adding count keeps the remainder from being negative: backwards from place 0 of 3, (0 - 1 + 3)
  // % 3 gives 2.
  ShowSystem(db, systems[(place + direction + count) % count]);
  return Verdict::Accept;
}

}  // namespace

Verdict NextSystemChanged(FI_LIST& db, FieldEvent event) { return Step(db, event, 1); }
Verdict PreviousSystemChanged(FI_LIST& db, FieldEvent event) { return Step(db, event, -1); }

}  // namespace kpt::k7185
