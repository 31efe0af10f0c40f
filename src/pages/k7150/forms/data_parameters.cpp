#include "pages/k7150/fields.h"
#include "pages/k7150/forms/forms.h"

namespace kpt::k7150 {

PageForm WN_UNIT_DATA_PARAMETERS() {
  PageForm page{.title = "Unit - Data Parameters", .level = 2};
  page.elements = {
      Row(shortDataMessage, {.line = 1, .label = {"Short Data Messages", 0}, .level = 2, .column = 44, .help = 193}),
      Label({.line = 2, .column = 0, .text = "SDM Timers:"}),
      Row(tGI, {.line = 2,
                .label = {"TGI", 35},
                .level = 2,
                .column = 39,
                .width = 2,
                .unit = {"seconds", 43},
                .help = 194}),
      Row(tGG, {.line = 2,
                .label = {"TGG", 54},
                .level = 2,
                .column = 59,
                .width = 2,
                .unit = {"seconds", 64},
                .help = 195}),
      Row(statusSDMIncomingCallTone,
          {.line = 3, .label = {"Call Queued Tones", 0}, .level = 2, .column = 44, .help = 225}),
      Row(SDMDespCallStr,
          {.line = 4, .label = {"SDM Despatcher Call String", 0}, .column = 44, .width = 31, .help = 226}),
      Row(nonPrescribedData, {.line = 7, .label = {"Norv Data Protocol", 0}, .level = 2, .column = 44, .help = 196}),
      Row(numOfVDPRetries,
          {.line = 8, .label = {"Number Of VDP Retries", 0}, .level = 2, .column = 44, .width = 2, .help = 197}),
      Label({.line = 10, .column = 0, .text = "VDP Timers:"}),
      Row(waitACK,
          {.line = 11, .label = {"WAITACK", 15, 10}, .level = 2, .column = 15, .unit = {"seconds", 23}, .help = 199}),
      Row(dci, {.line = 11,
                .label = {"DCI", 35, 10},
                .level = 2,
                .column = 35,
                .width = 4,
                .unit = {"ms", 41},
                .help = 200}),
      Row(await, {.line = 11,
                  .label = {"AWAIT", 45, 10},
                  .level = 2,
                  .column = 45,
                  .width = 2,
                  .unit = {"seconds", 49},
                  .help = 201}),
      Row(bwait, {.line = 11,
                  .label = {"BWAIT", 60, 10},
                  .level = 2,
                  .column = 60,
                  .width = 2,
                  .unit = {"seconds", 64},
                  .help = 202}),
      Row(npdLeadInTone,
          {.line = 12, .label = {"Lead In Tone", 0}, .level = 2, .column = 40, .unit = {"ms", 50}, .help = 203}),
      Row(npdLeadOutTone,
          {.line = 13, .label = {"Lead Out Tone", 0}, .level = 2, .column = 40, .unit = {"ms", 50}, .help = 204}),
      Row(sYND, {.line = 14, .label = {"SYND SEQUENCE", 0}, .level = 2, .column = 40, .width = 4, .help = 205}),
  };
  return page;
}

}  // namespace kpt::k7150
