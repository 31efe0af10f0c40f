#include "pages/k7150/rules/ann_interfleet_parties.h"

#include "pages/k7150/fields.h"
#include "pages/k7150/schema/schema.h"

namespace kpt::k7150 {

SchemaRows AnnInterfleetPartiesFields() {
  return {
      Table(annInterfltCallStrs, {.rows = {.initial = 0, .min = 0, .max = 8}}),
      Text(annInterfltCallStrs_annCallStr, {.length = 8, .check = AnnInterfltCallStrsAnnCallStrCheck}),
  };
}

}  // namespace kpt::k7150
