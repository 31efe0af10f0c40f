#include "ltr/k7185/fields.h"
#include "ltr/k7185/rules/border_offset.h"
#include "ltr/k7185/rules/channel_block_definitions.h"
#include "ltr/k7185/rules/navigation.h"
#include "ltr/k7185/rules/system_store.h"
#include "ltr/k7185/rules/system_validation.h"
#include "ltr/k7185/schema/schema.h"

namespace kpt::k7185 {
namespace {

constexpr ChoiceValue YesNo[] = {{"Yes", 1}, {"No", 0}};

SchemaRow Channel(NumberId column) {
  return Number(column, {.initial = 0, .min = 0, .max = ChannelNumberMax, .changed = RptrChannelsChanged(column)});
}

SchemaRow Border(ChoiceId column) {
  return Button(column, {.values = YesNo, .initial = "No", .changed = RptrChannelsChanged(column)});
}

}  // namespace

SchemaRows SystemDataFields() {
  const ChoiceSpec option{.width = 5, .values = EnabledDisabled, .initial = "Disabled"};
  const NumberSpec id{.initial = 0, .min = 0, .max = HighestLtrId};
  return {
      Number(currentSystem, {.initial = 1, .min = 1, .max = HighestSystemNumber}),
      Button(currentSystemType, {.width = 12, .values = SystemTypes, .check = CurrentSystemTypeCheck}),
      Number(area, {.initial = 0, .min = 0, .max = 1}),
      Number(homeChannel, {.initial = 1, .min = 1, .max = MaxRepeaters}),
      Button(borderOffset,
             {.width = 5, .values = EnabledDisabled, .initial = "Disabled", .changed = BorderOffsetChanged}),
      Button(systemLockout, option),
      Button(groupScanning, option),
      Button(priorityDecodeIndic, option),
      Number(blockDecodeStartID, id),
      Number(blockDecodeStopID, id),
      Number(txInhibitStartID, id),
      Number(txInhibitStopID, id),
      Number(priorityGroup1ID, id),
      Number(priorityGroup2ID, id),
      Table(rptrChannels, {.rows = {.initial = 5, .min = 5, .max = 5}}),
      Channel(rptrChannels_fccChannel1),
      Button(rptrChannels_ricRptr1, {.values = YesNo, .initial = "No"}),
      Border(rptrChannels_borderOffset1),
      Channel(rptrChannels_fccChannel2),
      Button(rptrChannels_ricRptr2, {.values = YesNo, .initial = "No"}),
      Border(rptrChannels_borderOffset2),
      Channel(rptrChannels_fccChannel3),
      Button(rptrChannels_ricRptr3, {.values = YesNo, .initial = "No"}),
      Border(rptrChannels_borderOffset3),
      Channel(rptrChannels_fccChannel4),
      Button(rptrChannels_ricRptr4, {.values = YesNo, .initial = "No"}),
      Border(rptrChannels_borderOffset4),
      Button(previousSystem, {.width = 15, .values = PreviousSystemCaption, .changed = PreviousSystemChanged}),
      Button(nextSystem, {.width = 15, .values = NextSystemCaption, .changed = NextSystemChanged}),
  };
}

}  // namespace kpt::k7185
