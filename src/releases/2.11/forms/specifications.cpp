#include "releases/2.11/fields.h"
#include "releases/2.11/forms/forms.h"

namespace kpt::r211 {

PageForm WN_SPECIFICATIONS() {
  PageForm page{.title = "Specifications"};
  page.elements = {
      Row(radioType, {.line = 1, .label = {"Radio Type", 4}, .level = 4, .column = 31, .help = 7}),
      Row(cbsn, {.line = 3, .label = {"CBSN", 4}, .level = DisplayOnly, .column = 31, .width = 8, .help = 200}),
      Row(configuration, {.line = 5, .label = {"Configuration", 4}, .level = DisplayOnly, .column = 31, .help = 201}),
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
      Row(optBrdType, {.line = 12, .label = {"Option Board Type", 4}, .level = 2, .column = 31, .help = 86}),
      Row(networkName, {.line = 14, .label = {"Network Name", 4}, .column = 31, .width = 8, .help = 172}),
      Row(networkOneEnabled, {.line = 16, .label = {"Network One State", 4}, .level = 2, .column = 31, .help = 173}),
      Row(networkTwoEnabled, {.line = 18, .label = {"Network Two State", 4}, .level = 2, .column = 31, .help = 173}),
      Row(databaseToProgram,
          {.line = 20, .label = {"This Database Number", 4}, .level = 2, .column = 31, .width = 3, .help = 174}),
  };
  return page;
}

}  // namespace kpt::r211
