/*
 * Lays out the page for the K7185's channel blocks: the spacing on top, then a heading and a
 * scrolling table with one block to a row. The page carries CheckChannelBlocks as its own check,
 * apart from the rules of the single fields.
 */
#include "ltr/k7185/rules/channel_block_definitions.h"

#include "ltr/k7185/fields.h"
#include "ltr/k7185/forms/forms.h"

namespace kpt::k7185 {

PageForm WN_LTR_CHANNEL_BLOCK_DEFINITIONS() {
  PageForm page{.title = "Channel Block Definitions", .level = Service, .check = CheckChannelBlocks};
  // Rows without a line belong to the table window before them, and their columns count from that
  // window. The heading starts in the window's column, so moving one means moving the other.
  page.elements = {
      Row(channelSpacing, {.line = 0, .label = {"Channel Spacing", 1}, .level = Service, .column = 30, .width = 5}),
      Label({.line = 1,
             .column = 2,
             .text = "              (maximum of 100 entries)\n"
                     " Channel     Channel      Start       Start         Stop          Stop\n"
                     "  Start       Stop       Rx Freq     Tx Freq      Rx Freq       Tx Freq\n"
                     "                           MHz         MHz          MHz           MHz",
             .width = 71}),
      TableWindow(channelBlocks, {.line = 5, .column = 2, .width = 74, .height = 15}),
      Row(channelBlocks_chanStart, {.level = Service, .column = 1, .width = 4}),
      Row(channelBlocks_chanStop, {.level = Service, .column = 13, .width = 4}),
      Row(channelBlocks_rxFreq, {.level = Service, .column = 23, .width = 9}),
      Row(channelBlocks_txFreq, {.level = Service, .column = 36, .width = 9}),
      Row(channelBlocks_rxStopFreq, {.level = DisplayOnly, .column = 49, .width = 9}),
      Row(channelBlocks_txStopFreq, {.level = DisplayOnly, .column = 62, .width = 9}),
  };
  return WithHelp(14, page);
}

}  // namespace kpt::k7185
