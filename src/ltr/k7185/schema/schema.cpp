#include "ltr/k7185/schema/schema.h"

#include "ltr/k7185/rules/channel_plan.h"
#include "ltr/k7185/rules/system_store.h"

namespace kpt::k7185 {

Schema BuildDatabaseFields() {
  Schema schema{.afterDefaults = {SyncSystemCount}, .traits = MakeChannelPlan()};
  for (const auto fieldsOfPage :
       {SpecificationsFields, RadioDependentDataFields, SystemDefinitionsFields, SystemDataFields, GroupDataFields,
        TimerInformationFields, ChannelBlockDefinitionsFields}) {
    schema.rows.Append(fieldsOfPage());
  }
  return schema;
}

}  // namespace kpt::k7185
