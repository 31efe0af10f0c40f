#include "ltr/k7180/fields.h"
#include "ltr/k7180/forms/forms.h"
#include "ltr/k7185/forms/forms.h"

namespace kpt::k7180 {

PageForm WN_LTR_CHANNEL_CALCULATOR() {
  PageForm page{.title = "Channel Calculator"};
  page.elements = {
      Label({.line = 5,
             .column = 10,
             .text = "  RX Frequency     TX Frequency     Assigned Channel \n"
                     "                                          Number"}),
      Row(rxFreq, {.line = 8, .column = 13, .width = 9}),
      Row(txFreq, {.line = 8, .column = 30, .width = 9}),
      Row(fcc, {.line = 8, .column = 52, .width = 4}),
  };
  return k7185::WithHelp(15, page);
}

}  // namespace kpt::k7180
