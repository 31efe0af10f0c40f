#include "pages/k7150/rules/network_identity.h"

#include "pages/k7150/fields.h"
#include "pages/k7150/forms/forms.h"

namespace kpt::k7150 {

PageForm WN_NETWORK_IDENTITY() {
  PageForm page{.title = "Network - Identity", .level = 4, .enabling = LimitIdentityCodes};
  page.elements = {
      Row(ntType, {.line = 1, .label = {"Network Type", 4}, .level = 4, .column = 51, .help = 122}),
      Label({.line = 2, .column = 4, .text = "Network Identity Code"}),
      TableWindow(ntIdentCode, {.line = 2, .column = 51, .width = 15, .height = 9}),
      Row(ntIdentCode_netopid, {.level = 4, .column = 2, .width = 4, .help = 123}),
      Row(sYNC, {.line = 11, .label = {"SYNC SEQUENCE", 4}, .level = 2, .column = 51, .width = 4, .help = 211}),
      Row(areaFldLen,
          {.line = 13, .label = {"Area Field Length (LA)", 4}, .level = 4, .column = 51, .width = 1, .help = 124}),
      Row(zoneFldLen,
          {.line = 14, .label = {"Zone Field Length (LZ)", 4}, .level = 4, .column = 51, .width = 1, .help = 125}),
      Row(silFldLen,
          {.line = 15, .label = {"SIL  Field Length (LSIL)", 4}, .level = 4, .column = 51, .width = 1, .help = 126}),
      Row(numPresselOnMsg, {.line = 17,
                            .label = {"Number of Pressel On  Messages (NPON)", 4},
                            .level = 4,
                            .column = 51,
                            .width = 1,
                            .help = 127}),
      Row(numPresselOffMsg, {.line = 18,
                             .label = {"Number of Pressel Off Messages (NPOFF)", 4},
                             .level = 4,
                             .column = 51,
                             .width = 1,
                             .help = 128}),
      Row(multipleRegistration,
          {.line = 19, .label = {"Multiple registration", 4}, .level = 4, .column = 51, .help = 222}),
      Row(transmitSlotTiming, {.line = 20, .label = {"Transmit Slot Timing", 4}, .column = 51, .help = 223}),
  };
  return page;
}

}  // namespace kpt::k7150
