#include "pages/k7150/schema/schema.h"

#include "pages/k7150/rules/option_boards.h"
#include "pages/k7150/rules/rule_traits.h"
#include "pages/k7150/schema/radio_types.h"

namespace kpt::k7150 {

Schema BuildDatabaseFields() {
  Schema schema;
  schema.traits = RuleTraits{.radioTypes = RadioTypes};
  for (const auto fieldsOfPage : {
           SpecificationsFields,       UnitIdentityFields,          AcquisitionDataFields,
           PresetCallsFields,          StatusLabelsFields,          ConventionalChannelsFields,
           EconomiserFields,           ExternalCallFacilityFields,  AlertParametersFields,
           DiallingFacilitiesFields,   MiscellaneousControlsFields, UimSetupFields,
           DataParametersFields,       LookupTableFields,           DiagnosticsFields,
           OwnFleetIdentityFields,     OwnFleetParametersFields,    NetworkIdentityFields,
           NetworkParametersFields,    HuntParametersFields,        TrunkedChannelBlocksFields,
           AnnInterfleetPartiesFields,
       }) {
    schema.rows.Append(fieldsOfPage());
  }
  schema.afterDefaults.emplace_back(EnableDataPages);
  return schema;
}

}  // namespace kpt::k7150
