#include "releases/2.11/rules/unit_identity.h"

#include "pages/k7150/rules/own_ann_numbers.h"
#include "pages/k7150/rules/unit_identity_items.h"
#include "releases/2.11/fields.h"

namespace kpt::r211 {

CheckRule AnnNumberCheck(TextId field, Party party) {
  return [field, party](FI_LIST& db) { return RefuseOnFault(db, FindOwnAnnFault(db, {field}, party)); };
}

void UnpackOneOfFourGroups(const Conversion& c) {
  c.item.Truncate(c.item.GetSize() / c.valueSize * c.valueSize);
  c.item.Grow(GroupCount * c.valueSize);
  UnpackGroupAddress(c);
}

}  // namespace kpt::r211
