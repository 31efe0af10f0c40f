// The fields of the K7150 database, page by page.
#pragma once

#include "fields/schema.h"

namespace kpt::k7150 {

inline constexpr ChoiceValue TxPowerValues[] = {{"High", 1}, {"Low", 0}};

Schema BuildDatabaseFields();

SchemaRows SpecificationsFields();
SchemaRows UnitIdentityFields();
SchemaRows AcquisitionDataFields();
SchemaRows PresetCallsFields();
SchemaRows StatusLabelsFields();
SchemaRows ConventionalChannelsFields();
SchemaRows EconomiserFields();
SchemaRows ExternalCallFacilityFields();
SchemaRows AlertParametersFields();
SchemaRows DiallingFacilitiesFields();
SchemaRows MiscellaneousControlsFields();
SchemaRows UimSetupFields();
SchemaRows DataParametersFields();
SchemaRows LookupTableFields();
SchemaRows DiagnosticsFields();
SchemaRows OwnFleetIdentityFields();
SchemaRows OwnFleetParametersFields();
SchemaRows NetworkIdentityFields();
SchemaRows NetworkParametersFields();
SchemaRows HuntParametersFields();
SchemaRows TrunkedChannelBlocksFields();
SchemaRows AnnInterfleetPartiesFields();

}  // namespace kpt::k7150
