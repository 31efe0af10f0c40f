#include "releases/2.11/rules/unit_identity.h"

#include "pages/k7150/rules/own_ann_numbers.h"
#include "pages/k7150/rules/unit_identity_items.h"
#include "releases/2.11/fields.h"

namespace kpt::r211 {

CheckRule CheckAnnGroupNumberField(TextId field) {
  return [field](FI_LIST& db) { return CheckOwnAnnNumberInUse(db, {field}, Party::Group); };
}

void UnpackOneOfFourGroups(const Conversion& c) {
  c.item.Truncate(c.item.GetSize() / c.valueSize * c.valueSize);
  c.item.Grow(GroupCount * c.valueSize);
  UnpackGroupAddress(c);
}

}  // namespace kpt::r211
