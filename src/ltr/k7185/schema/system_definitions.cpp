#include "ltr/k7185/rules/system_definitions.h"

#include "ltr/k7185/fields.h"
#include "ltr/k7185/rules/system_store.h"
#include "ltr/k7185/schema/schema.h"

namespace kpt::k7185 {

SchemaRows SystemDefinitionsFields() {
  return {
      Table(systemList, {.rows = {.initial = 1, .min = 1, .max = MaxSystems}, .rowsChanged = SyncSystemCount}),
      Number(systemList_systemNumber, {.initial = SystemListSystemNumberDefault,
                                       .min = 1,
                                       .max = HighestSystemNumber,
                                       .changed = SystemListSystemNumberChanged}),
      Button(systemList_systemType, {.width = 12, .values = SystemTypes, .changed = SystemListSystemTypeChanged}),
  };
}

}  // namespace kpt::k7185
