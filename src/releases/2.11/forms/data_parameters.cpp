/*
 * Builds the data parameters page as a plain list of elements, with no rule attached for enabling
 * it. Each row ties a field handle to its place, level and help number, while labels are bare text
 * without a field.
 */
#include "releases/2.11/fields.h"
#include "releases/2.11/forms/forms.h"

namespace kpt::r211 {

PageForm WN_UNIT_DATA_PARAMETERS() {
  PageForm page{.title = "Unit - Data Parameters", .level = 2};
  page.elements = {
      Row(shortDataMessage, {.line = 1, .label = {"Short Data Messages", 4}, .level = 2, .column = 40, .help = 179}),
      Label({.line = 2, .column = 4, .text = "SDM Timers:"}),
      Row(tGI,
          {.line = 2, .label = {"TGI", 35}, .level = 2, .column = 40, .width = 2, .unit = {"sec", 45}, .help = 180}),
      Row(tGG,
          {.line = 2, .label = {"TGG", 54}, .level = 2, .column = 59, .width = 2, .unit = {"sec", 64}, .help = 181}),
      Row(nonPrescribedData, {.line = 4, .label = {"Norv Data Protocol", 4}, .level = 2, .column = 40, .help = 182}),
      Row(numOfVDPRetries,
          {.line = 5, .label = {"Number Of VDP Retries", 4}, .level = 2, .column = 40, .width = 2, .help = 183}),
      Row(vDPVersionNum,
          {.line = 6, .label = {"VDP Version Number", 4}, .level = 2, .column = 40, .width = 5, .help = 184}),
      Label({.line = 7, .column = 4, .text = "VDP Timers:"}),
      Row(waitACK,
          {.line = 8, .label = {"WAITACK", 23, 7}, .level = 2, .column = 23, .unit = {"sec", 33}, .help = 185}),
      Row(dci,
          {.line = 8, .label = {"DCI", 40, 7}, .level = 2, .column = 40, .width = 4, .unit = {"ms", 47}, .help = 186}),
      Row(await, {.line = 8,
                  .label = {"AWAIT", 54, 7},
                  .level = 2,
                  .column = 54,
                  .width = 1,
                  .unit = {"sec", 58},
                  .help = 187}),
      Row(bwait, {.line = 8,
                  .label = {"BWAIT", 65, 7},
                  .level = 2,
                  .column = 65,
                  .width = 1,
                  .unit = {"sec", 69},
                  .help = 188}),
      Row(npdLeadInTone,
          {.line = 9, .label = {"Lead In Tone", 4}, .level = 2, .column = 40, .unit = {"ms", 50}, .help = 189}),
      Row(sYND, {.line = 10, .label = {"SYND sequence", 4}, .level = 2, .column = 40, .width = 4, .help = 190}),
  };
  return page;
}

}  // namespace kpt::r211
