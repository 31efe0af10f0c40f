// The fields of the K7185 database, page by page.
#pragma once

#include "fields/schema.h"

namespace kpt::k7185 {

Schema BuildDatabaseFields();

SchemaRows SpecificationsFields();
SchemaRows RadioDependentDataFields();
SchemaRows SystemDefinitionsFields();
SchemaRows SystemDataFields();
SchemaRows GroupDataFields();
SchemaRows TimerInformationFields();
SchemaRows ChannelBlockDefinitionsFields();

// The values that several pages have in common.
inline constexpr ChoiceValue SystemTypes[] = {{"LTR", 1}, {"Conventional", 0}};
inline constexpr ChoiceValue PreviousSystemCaption[] = {{"Previous System", 0}};
inline constexpr ChoiceValue NextSystemCaption[] = {{"Next System", 0}};

}  // namespace kpt::k7185
