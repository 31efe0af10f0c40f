#include "pages/k7150/rules/conventional_channels.h"

#include "pages/k7150/fields.h"
#include "pages/k7150/forms/forms.h"

namespace kpt::k7150 {

PageForm WN_UNIT_CONVENTIONAL_CHANNELS() {
  PageForm page{.title = "Unit - Conventional Channels", .level = 2, .check = CheckConventionalChannelsPage};
  page.elements = {
      Row(hookswitchMon, {.line = 1, .label = {"Hookswitch Monitor", 4}, .level = 2, .column = 40, .help = 34}),
      Row(txInhibitOnBusy, {.line = 2, .label = {"Tx Inhibit On Busy", 4}, .level = 2, .column = 40, .help = 35}),
      Row(accessConvenchannel,
          {.line = 3, .label = {"Access Conventional Channels", 4}, .level = DisplayOnly, .column = 40, .help = 243}),
      Label({.line = 4,
             .column = 4,
             .text = "          Conventional Channels (Maximum of 10 definitions)\n"
                     "Access Number    Rx Frequency  Tx Frequency  Tx Power  Signalling\n"
                     " (101 - 110)          MHz           MHz",
             .width = 70,
             .height = 3}),
      TableWindow(convChan, {.line = 8, .column = 4, .width = 72, .height = 11}),
      Row(convChan_accessNum, {.level = 2, .column = 4, .width = 3, .help = 36}),
      Row(convChan_rxFreq, {.level = 2, .column = 19, .width = 9, .help = 37}),
      Row(convChan_txFreq, {.level = 2, .column = 34, .width = 9, .help = 38}),
      Row(convChan_txPower, {.level = 2, .column = 46, .help = 39}),
      Row(convChan_siglng, {.level = 2, .column = 58, .help = 40}),
  };
  return page;
}

}  // namespace kpt::k7150
