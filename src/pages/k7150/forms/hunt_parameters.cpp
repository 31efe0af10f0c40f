#include "pages/k7150/rules/hunt_parameters.h"

#include "pages/k7150/fields.h"
#include "pages/k7150/forms/forms.h"

namespace kpt::k7150 {

PageForm WN_NETWORK_HUNT_PARAMETERS() {
  PageForm page{.title = "Network - Hunt Parameters", .level = 4, .enabling = EnableHuntParametersPage};
  page.elements = {
      Row(norvOptimisedHunting,
          {.line = 0, .label = {"Norv TS Channel Support", 3}, .level = 4, .column = 40, .help = 228}),
      Row(revalHunt, {.line = 1, .label = {"Background Hunt", 3}, .level = 4, .column = 40, .help = 229}),
      Row(revalSmplIntvlMin,
          {.line = 2, .label = {"TL", 3}, .level = 4, .column = 40, .width = 2, .unit = {"m", 44}, .help = 230}),
      Row(revalSmplIntvlSec, {.line = 2, .level = 4, .column = 48, .width = 2, .unit = {"s", 52}, .help = 230}),
      Row(th,
          {.line = 3, .label = {"TH", 3}, .level = 4, .column = 40, .width = 3, .unit = {"slots", 45}, .help = 231}),
      Row(ns, {.line = 4, .label = {"NS", 3}, .level = 4, .column = 40, .width = 2, .help = 232}),
      Row(lm1, {.line = 5, .label = {"LM1", 3}, .level = 4, .column = 8, .width = 2, .unit = {"dB", 12}, .help = 233}),
      Row(lm2,
          {.line = 5, .label = {"LM2", 17}, .level = 4, .column = 22, .width = 2, .unit = {"dB", 26}, .help = 234}),
      Row(lm3,
          {.line = 5, .label = {"LM3", 31}, .level = 4, .column = 36, .width = 2, .unit = {"dB", 40}, .help = 235}),
      Row(compHunt, {.line = 6, .label = {"Comprehensive Hunt", 3}, .level = 4, .column = 40, .help = 162}),
      Row(voteNowAdviceEnabled,
          {.line = 7, .label = {"Act on Vote Now Advice BCASTs", 3}, .level = 4, .column = 40, .help = 212}),
      Row(voteNowAdviceMargin, {.line = 8,
                                .label = {"Vote Now Advice Margin", 3},
                                .level = 4,
                                .column = 40,
                                .width = 2,
                                .unit = {"dBm", 44},
                                .help = 213}),
      Row(siteSelectAndResumingHunt,
          {.line = 9, .label = {"Site Select and Resuming Hunt", 3}, .column = 40, .help = 214}),
      Label({.line = 10,
             .column = 2,
             .text = "  Normal Hunt Channels\n"
                     "(Maximum of 32 channels)\n"
                     "   Channel      Type",
             .width = 30,
             .height = 3}),
      TableWindow(normHuntChan, {.line = 14, .column = 2, .width = 32, .height = 7}),
      Row(normHuntChan_chan, {.level = 4, .column = 4, .width = 4, .help = 163}),
      Row(normHuntChan_cont, {.level = 4, .column = 13, .help = 164}),
      Label({.line = 10,
             .column = 50,
             .text = "Non Applicable Channels\n"
                     "(Maximum of 10 blocks)\n"
                     "   From         To",
             .width = 25,
             .height = 3}),
      TableWindow(nonApplChanNum, {.line = 14, .column = 50, .width = 27, .height = 7}),
      Row(nonApplChanNum_from, {.level = 4, .column = 3, .width = 4, .help = 165}),
      Row(nonApplChanNum_to, {.level = 4, .column = 15, .width = 4, .help = 166}),
  };
  return page;
}

PageForm WN_NETWORK_HUNT_PARAMETERS_WITHOUT_SITE_SELECT() {
  PageForm page = WN_NETWORK_HUNT_PARAMETERS();
  page.elements.Remove({siteSelectAndResumingHunt});
  page.ShiftLines(norvOptimisedHunting, voteNowAdviceMargin, 1);
  return page;
}

}  // namespace kpt::k7150
