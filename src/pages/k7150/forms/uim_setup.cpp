#include "pages/k7150/fields.h"
#include "pages/k7150/forms/forms.h"
#include "pages/k7150/rules/option_boards.h"

namespace kpt::k7150 {

PageForm WN_UNIT_UIM_SETUP() {
  PageForm page{.title = "Unit - UIM Setup", .enabling = EnableUimSetupPage};
  page.elements = {
      Row(UIMType, {.line = 1, .label = {"UIM", 5}, .column = 37, .help = 13}),
      Label({.line = 3, .column = 5, .text = "Port A - MAP27"}),
      Row(baudRate_PortA, {.line = 4, .label = {"Data Rate", 5}, .column = 37, .help = 184}),
      Label({.line = 6, .column = 5, .text = "Port B - Auxilary"}),
      Row(baudRate_PortB, {.line = 7, .label = {"Data Rate", 5}, .column = 37, .help = 184}),
      Row(bitsPerCharPortB, {.line = 8, .label = {"Bits Per Character", 5}, .column = 37, .help = 178}),
      Row(numStopBitsPortB, {.line = 9, .label = {"Number of Stop Bits", 5}, .column = 37, .help = 179}),
      Row(parityPortB, {.line = 10, .label = {"Parity Type", 5}, .column = 37, .help = 180}),
      Row(handshakingModePortB, {.line = 11, .label = {"Handshaking Mode", 5}, .column = 37, .help = 181}),
      Row(xOn, {.line = 12, .label = {"XON Character", 5}, .column = 37, .width = 2, .unit = {"hex", 45}, .help = 182}),
      Row(xOff,
          {.line = 13, .label = {"XOFF Character", 5}, .column = 37, .width = 2, .unit = {"hex", 45}, .help = 183}),
  };
  return page;
}

}  // namespace kpt::k7150
