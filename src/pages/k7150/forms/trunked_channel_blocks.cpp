#include "pages/k7150/rules/trunked_channel_blocks.h"

#include "pages/k7150/fields.h"
#include "pages/k7150/forms/forms.h"

namespace kpt::k7150 {

PageForm WN_NETWORK_TRUNKED_CHANNEL_BLOCKS() {
  PageForm page{.title = "Network - Trunked Channel Blocks", .level = 4, .check = CheckTrunkedChannelBlocksPage};
  page.elements = {
      Label({.line = 1,
             .column = 2,
             .text = "                        (maximum of 30 blocks)\n"
                     "   CHANNEL            RECEIVER              TRANSMITTER\n"
                     " Start  Stop     Frequency   Spacing    Frequency   Spacing   Power\n"
                     "                   MHz         KHz        MHz         KHz",
             .width = 71,
             .height = 4}),
      TableWindow(trunkChanBlk, {.line = 5, .column = 2, .width = 73, .height = 15}),
      Row(trunkChanBlk_chanStart, {.level = 4, .column = 1, .width = 4, .help = 167}),
      Row(trunkChanBlk_chanStop, {.level = 4, .column = 8, .width = 4, .help = 168}),
      Row(trunkChanBlk_rxFreq, {.level = 4, .column = 17, .width = 9, .help = 169}),
      Row(trunkChanBlk_rxSpacing, {.level = 4, .column = 29, .width = 6, .help = 170}),
      Row(trunkChanBlk_txFreq, {.level = 4, .column = 40, .width = 9, .help = 171}),
      Row(trunkChanBlk_txSpacing, {.level = 4, .column = 52, .width = 6, .help = 172}),
      Row(trunkChanBlk_txPower, {.level = 4, .column = 61, .help = 173}),
      Row(barAccess, {.line = 0, .label = {"Bar Access", 0}, .level = 7, .column = 26, .help = 244}),
      Row(barFrequency, {.line = 0,
                         .label = {"Rx Partition Frequency", 39},
                         .level = 7,
                         .column = 62,
                         .width = 10,
                         .unit = {"MHz", 74},
                         .help = 245}),
  };
  return page;
}

}  // namespace kpt::k7150
