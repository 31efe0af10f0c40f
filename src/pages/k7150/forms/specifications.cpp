#include "pages/k7150/fields.h"
#include "pages/k7150/forms/forms.h"

namespace kpt::k7150 {

PageForm WN_SPECIFICATIONS() {
  PageForm page{.title = "Specifications"};
  page.elements = {
      Row(radioType, {.line = 1, .label = {"Radio Type", 4}, .level = 4, .column = 31, .help = 7}),
      Row(cbsn, {.line = 3, .label = {"CBSN", 4}, .level = DisplayOnly, .column = 31, .width = 10, .help = 242}),
      Row(configuration, {.line = 5, .label = {"Configuration", 4}, .level = DisplayOnly, .column = 31, .help = 221}),
      Label({.line = 6, .column = 4, .text = "ESN"}),
      Row(manfCode,
          {.line = 7, .label = {"Manufacturer's Code", 6}, .level = DisplayOnly, .column = 31, .width = 3, .help = 8}),
      Row(modelCode,
          {.line = 8, .label = {"Model Code", 6}, .level = DisplayOnly, .column = 31, .width = 2, .help = 9}),
      Row(esn, {.line = 9, .label = {"Serial Number", 6}, .level = DisplayOnly, .column = 31, .width = 6, .help = 10}),
      Row(chassisSrlNum, {.line = 10,
                          .label = {"Chassis Serial Number", 6},
                          .level = DisplayOnly,
                          .column = 31,
                          .width = 8,
                          .help = 11}),
      Row(handsfreeInterface, {.line = 11, .label = {"Handsfree Interface", 4}, .level = 2, .column = 31, .help = 96}),
      Row(map27Interface, {.line = 12, .label = {"Map27 Interface", 4}, .level = 2, .column = 31, .help = 13}),
      Row(lineInterface, {.line = 13, .label = {"Line Interface", 4}, .level = 2, .column = 31, .help = 13}),
      Row(signallingInterface,
          {.line = 14, .label = {"Signalling Interface", 4}, .level = 2, .column = 31, .help = 13}),
      Row(scrambleInterface, {.line = 15, .label = {"Scrambler", 4}, .level = 2, .column = 31, .help = 13}),
      Row(networkName, {.line = 16, .label = {"Network Name", 4}, .column = 31, .width = 8, .help = 186}),
      Row(networkOneEnabled, {.line = 17, .label = {"Network One State", 4}, .level = 2, .column = 31, .help = 187}),
      Row(networkTwoEnabled, {.line = 18, .label = {"Network Two State", 4}, .level = 2, .column = 31, .help = 187}),
      Row(databaseToProgram, {.line = 20, .label = {"This Database Number", 4}, .level = 2, .column = 31, .help = 188}),
  };
  return page;
}

}  // namespace kpt::k7150
