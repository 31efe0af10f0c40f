/*
 * Copies border offset codes between the system's two switch fields, the repeater columns and the
 * group rows. A switch overwrites them all, while an edited repeater or group row passes its code
 * to the other table wherever the channel matches. The two factories return a rule that remembers
 * its column and does nothing unless that column's value has changed.
 */
#include "ltr/k7185/rules/border_offset.h"

#include "fields/common_rules.h"
#include "ltr/k7185/rules/system_store.h"

namespace kpt::k7185 {
namespace {

Verdict PropagateBorderOffset(FI_LIST& db, ChoiceId source) {
  if (!db[source].HasChanged()) return Verdict::Accept;
  const int code = db[source].GetValue();
  for (const ChoiceId field : {borderOffset, borderOffsetGP}) db[field].SetValue(code);
  for (const int row : db[rptrChannels].Rows()) {
    for (const RepeaterFields& repeater : RepeaterColumns) db[repeater.borderOffset].SetValue(code, row);
  }
  for (const int row : db[groupData].Rows()) db[groupData_borderOffsetGroup].SetValue(code, row);
  return Verdict::Accept;
}

// The two columns of a table that pair a channel with its border offset.
struct Columns {
  NumberId channel;
  ChoiceId border;
};

constexpr Columns GroupColumns{groupData_convChannel, groupData_borderOffsetGroup};

// Scans the whole target table, so one source row can set several targets. If the current group is
// on channel 120 with code 1, each repeater on 120 gets code 1 and the others keep theirs.
void CopyFromCurrentRow(FI_LIST& db, Columns from, Columns to) {
  for (const int row : db[to.channel].GetTable()->Rows()) {
    if (db[to.channel].GetValue(row) == CurrentValue(db, from.channel))
      db[to.border].SetValue(CurrentValue(db, from.border), row);
  }
}

}  // namespace

Verdict BorderOffsetChanged(FI_LIST& db, FieldEvent /*event*/) { return PropagateBorderOffset(db, borderOffset); }
Verdict BorderOffsetGPChanged(FI_LIST& db, FieldEvent /*event*/) { return PropagateBorderOffset(db, borderOffsetGP); }

ChangedRule RptrChannelsChanged(FieldId column) {
  return [column](FI_LIST& db, FieldEvent /*event*/) {
    if (!db[column].HasChanged()) return Verdict::Accept;
    // The row's repeaters are copied in turn, not just the edited one; where two share a channel,
    // the later one decides for the groups.
    for (const RepeaterFields& repeater : RepeaterColumns)
      CopyFromCurrentRow(db, {repeater.channel, repeater.borderOffset}, GroupColumns);
    return Verdict::Accept;
  };
}

ChangedRule GroupDataChanged(FieldId column) {
  return [column](FI_LIST& db, FieldEvent /*event*/) {
    if (!db[column].HasChanged()) return Verdict::Accept;
    for (const RepeaterFields& repeater : RepeaterColumns)
      CopyFromCurrentRow(db, GroupColumns, {repeater.channel, repeater.borderOffset});
    return Verdict::Accept;
  };
}

}  // namespace kpt::k7185
