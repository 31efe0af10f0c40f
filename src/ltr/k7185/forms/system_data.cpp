/*
 * Builds the system page for both programs from two parts. The settings of the current system are
 * listed by hand in two columns, while the repeater table below them is generated from
 * RepeaterColumns and then inserted into the list. The numbers beside the repeaters are labels,
 * not fields.
 */
#include <string_view>

#include "fields/indexes.h"
#include "ltr/k7185/fields.h"
#include "ltr/k7185/forms/forms.h"
#include "ltr/k7185/rules/system_store.h"

namespace kpt::k7185 {
namespace {

constexpr int TableLine = 13;
// The width of one group in the heading, " N  Chan  RIC  Brd ". Four of them take 76 columns of
// the window's 78.
constexpr int RepeaterWidth = 19;

// The labels take views, so the numbers are literals and not strings made in the loop. If
// MaxRepeaters grows, this list must grow with it, or the added repeaters get empty labels without
// a build error.
constexpr std::string_view RepeaterNumbers[MaxRepeaters] = {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10",
                                                            "11", "12", "13", "14", "15", "16", "17", "18", "19", "20"};

RowList<FormElement> RepeaterTable() {
  RowList<FormElement> table{
      TableWindow(rptrChannels, {.line = TableLine, .column = 0, .width = 78, .height = 6, .bordered = false})};
  // Fields are placed for one row, since the table repeats them for the others. The offsets 3, 9
  // and 14 follow the heading's columns.
  for (const int place : Indexes(RepeatersPerRow)) {
    const int left = place * RepeaterWidth;
    table.Append({
        Row(RepeaterColumns[place].channel, {.column = left + 3, .width = 4}),
        Row(RepeaterColumns[place].ricRptr, {.column = left + 9}),
        Row(RepeaterColumns[place].borderOffset, {.column = left + 14}),
    });
  }
  // The numbers are the page's own labels, laid over the table.
  for (const int repeater : Indexes(MaxRepeaters)) {
    const std::string_view number = RepeaterNumbers[repeater];
    table.Append({Label({.line = TableLine + repeater / RepeatersPerRow,
                         .column = repeater % RepeatersPerRow * RepeaterWidth + 2 - static_cast<int>(number.size()),
                         .text = number})});
  }
  return table;
}

}  // namespace

PageForm WN_LTR_SYSTEM_DATA() {
  PageForm page{.title = "System Data", .level = Service};
  page.elements = {
      Row(currentSystem, {.line = 0, .label = {"Current System", 1}, .level = DisplayOnly, .column = 30, .width = 2}),
      Row(currentSystemType, {.line = 0, .label = {"Current System Type", 37}, .level = DisplayOnly, .column = 60}),
      Row(area, {.line = 2, .label = {"Area Code", 1}, .column = 30, .width = 1}),
      Row(homeChannel, {.line = 3, .label = {"Home Channel", 1}, .column = 30, .width = 2}),
      Row(borderOffset, {.line = 4, .label = {"Border Offset", 1}, .column = 30}),
      Row(systemLockout, {.line = 5, .label = {"System Locked Out Of Search", 1}, .column = 30}),
      Row(groupScanning, {.line = 6, .label = {"Group Scanning", 1}, .column = 30}),
      Row(priorityDecodeIndic, {.line = 7, .label = {"Priority Decode Indicator", 1}, .column = 30}),
      Row(blockDecodeStartID, {.line = 2, .label = {"Block Decode Start ID", 43}, .column = 72, .width = 3}),
      Row(blockDecodeStopID, {.line = 3, .label = {"Block Decode Stop ID", 43}, .column = 72, .width = 3}),
      Row(txInhibitStartID, {.line = 4, .label = {"Tx Inhibit Start ID", 43}, .column = 72, .width = 3}),
      Row(txInhibitStopID, {.line = 5, .label = {"Tx Inhibit Stop ID", 43}, .column = 72, .width = 3}),
      Row(priorityGroup1ID, {.line = 6, .label = {"Priority Group 1 ID", 43}, .column = 72, .width = 3}),
      Row(priorityGroup2ID, {.line = 7, .label = {"Priority Group 2 ID", 43}, .column = 72, .width = 3}),
      Label({.line = 9,
             .column = 0,
             .text = "  <-------------------------- Repeater Channels -------------------------->\n"
                     " N  Chan  RIC  Brd  N  Chan  RIC  Brd  N  Chan  RIC  Brd  N  Chan  RIC  Brd\n"
                     " o    #        Off  o    #        Off  o    #        Off  o    #        Off",
             .width = 76}),
      Row(previousSystem, {.line = 20, .column = 20}),
      Row(nextSystem, {.line = 20, .column = 40}),
  };
  // Has to come before WithHelp, which reaches just the rows already in the page; later ones would
  // be left without a help topic.
  page.elements.InsertAfter(priorityGroup2ID, RepeaterTable());
  return WithHelp(10, page);
}

}  // namespace kpt::k7185
