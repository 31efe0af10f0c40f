#include "pages/k7150/fields.h"
#include "pages/k7150/forms/forms.h"

namespace kpt::k7150 {

PageForm WN_NETWORK_ANN_INTERFLEET_PARTIES() {
  PageForm page{.title = "Network - ANN Interfleet Party Definitions", .level = 4};
  page.elements = {
      Label({.line = 2, .column = 4, .text = "ANN Interfleet Party Definitions"}),
      TableWindow(annInterfltCallStrs, {.line = 4, .column = 4, .width = 20, .height = 9}),
      Row(annInterfltCallStrs_annCallStr, {.level = 4, .column = 1, .width = 8, .help = 215}),
  };
  return page;
}

}  // namespace kpt::k7150
