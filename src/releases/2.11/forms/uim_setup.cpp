/*
 * Builds a page that sets two serial ports side by side, then two characters in hex below them.
 */
#include "releases/2.11/fields.h"
#include "releases/2.11/forms/forms.h"

namespace kpt::r211 {

PageForm WN_UNIT_UIM_SETUP() {
  PageForm page{.title = "Unit - UIM Setup"};
  // Each port setting is a pair of rows on one line: port A at column 37 with the label, port B at
  // 56 without one, both with the same help number. The heading is one string whose spaces do the
  // aligning: "Port A" starts 32 characters in, and 5 + 32 = 37. Baud rate comes first yet has
  // help 170, after the others' 164 to 169.
  page.elements = {
      Label({.line = 1, .column = 5, .text = "Port Parameters                 Port A            Port B"}),
      Row(baudRate_PortA, {.line = 3, .label = {"Baud Rate", 5}, .column = 37, .help = 170}),
      Row(baudRate_PortB, {.line = 3, .column = 56, .help = 170}),
      Row(bitsPerCharPortA, {.line = 4, .label = {"Bits Per Character", 5}, .column = 37, .help = 164}),
      Row(bitsPerCharPortB, {.line = 4, .column = 56, .help = 164}),
      Row(numStopBitsPortA, {.line = 5, .label = {"Number of Stop Bits", 5}, .column = 37, .help = 165}),
      Row(numStopBitsPortB, {.line = 5, .column = 56, .help = 165}),
      Row(parityPortA, {.line = 6, .label = {"Parity Type", 5}, .column = 37, .help = 166}),
      Row(parityPortB, {.line = 6, .column = 56, .help = 166}),
      Row(handshakingModePortA, {.line = 7, .label = {"Handshaking Mode", 5}, .column = 37, .help = 167}),
      Row(handshakingModePortB, {.line = 7, .column = 56, .help = 167}),
      Label({.line = 10, .column = 5, .text = "Other Setup"}),
      Row(xOn, {.line = 12, .label = {"XON Character", 5}, .column = 37, .width = 2, .unit = {"hex", 45}, .help = 168}),
      Row(xOff,
          {.line = 13, .label = {"XOFF Character", 5}, .column = 37, .width = 2, .unit = {"hex", 45}, .help = 169}),
  };
  return page;
}

}  // namespace kpt::r211
