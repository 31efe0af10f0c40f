#include "ltr/k7185/rules/group_data.h"

#include "ltr/k7185/fields.h"
#include "ltr/k7185/rules/border_offset.h"
#include "ltr/k7185/rules/channel_block_definitions.h"
#include "ltr/k7185/rules/navigation.h"
#include "ltr/k7185/rules/system_store.h"
#include "ltr/k7185/schema/schema.h"

namespace kpt::k7185 {
namespace {

constexpr ChoiceValue NoYes[] = {{"No", 0}, {"Yes", 1}};
constexpr ChoiceValue IdTypeValues[] = {{"Dispatch", DispatchId}, {"RIC", InterconnectId}, {"Transpond", TranspondId}};

}  // namespace

SchemaRows GroupDataFields() {
  return {
      Number(currentSystemGP, {.initial = 1, .min = 1, .max = HighestSystemNumber}),
      Button(currentSystemTypeGP, {.width = 12, .values = SystemTypes}),
      Button(borderOffsetGP,
             {.width = 5, .values = EnabledDisabled, .initial = "Disabled", .changed = BorderOffsetGPChanged}),
      Table(groupData, {.rows = {.initial = 1, .min = 1, .max = MaxGroupsOfSystem}}),
      Number(groupData_groupNumber,
             {.initial = GroupDataGroupNumberDefault, .min = 0, .max = 9, .changed = GroupDataGroupNumberChanged}),
      Text(groupData_decodeID, {.length = 6, .check = GroupDataDecodeIDCheck, .changed = GroupDataDecodeIDChanged}),
      Text(groupData_encodeID, {.length = 6, .changed = GroupDataEncodeIDChanged}),
      Button(groupData_idType, {.width = 6, .values = IdTypeValues}),
      Button(groupData_scanList, {.values = NoYes, .initial = "Yes"}),
      Button(groupData_receivedCallIndic, {.values = NoYes}),
      Button(groupData_extAlert, {.values = NoYes}),
      Button(groupData_talkAround, {.values = NoYes}),
      Number(groupData_convChannel,
             {.initial = 0, .min = 0, .max = ChannelNumberMax, .changed = GroupDataChanged(groupData_convChannel)}),
      Button(groupData_txInhibit, {.values = NoYes}),
      Button(groupData_borderOffsetGroup, {.values = NoYes, .changed = GroupDataChanged(groupData_borderOffsetGroup)}),
      Button(previousGroup, {.width = 15, .values = PreviousSystemCaption, .changed = PreviousSystemChanged}),
      Button(nextGroup, {.width = 15, .values = NextSystemCaption, .changed = NextSystemChanged}),
  };
}

}  // namespace kpt::k7185
