#include "pages/k7150/rules/hunt_parameters.h"

#include "releases/2.11/fields.h"
#include "releases/2.11/forms/forms.h"

namespace kpt::r211 {

PageForm WN_NETWORK_HUNT_PARAMETERS() {
  PageForm page{.title = "Network - Hunt Parameters", .level = 4, .enabling = EnableHuntParametersPage};
  page.elements = {
      Row(revalHunt, {.line = 1, .label = {"Revalidation Hunt", 3}, .level = 4, .column = 40, .help = 145}),
      Row(revalSmplIntvlMin, {.line = 2,
                              .label = {"Revalidation Sampling Interval", 3},
                              .level = 4,
                              .column = 40,
                              .width = 2,
                              .unit = {"m", 44},
                              .help = 146}),
      Row(revalSmplIntvlSec, {.line = 2, .level = 4, .column = 48, .width = 2, .unit = {"s", 52}, .help = 146}),
      Row(compHunt, {.line = 4, .label = {"Comprehensive Hunt", 3}, .level = 4, .column = 40, .help = 147}),
      Row(voteNowAdviceEnabled,
          {.line = 6, .label = {"Act on Vote Now Advice BCASTs", 3}, .level = 4, .column = 40, .help = 197}),
      Row(voteNowAdviceMargin, {.line = 7,
                                .label = {"Vote Now Advice Margin", 3},
                                .level = 4,
                                .column = 40,
                                .width = 2,
                                .unit = {"dBm", 44},
                                .help = 198}),
      Label({.line = 9,
             .column = 2,
             .text = "  Normal Hunt Channels\n"
                     "(Maximum of 32 channels)\n"
                     "   Channel      Type",
             .width = 30,
             .height = 3}),
      TableWindow(normHuntChan, {.line = 13, .column = 2, .width = 32, .height = 7}),
      Row(normHuntChan_chan, {.level = 4, .column = 4, .width = 4, .help = 148}),
      Row(normHuntChan_cont, {.level = 4, .column = 13, .help = 149}),
      Label({.line = 9,
             .column = 50,
             .text = "Non Applicable Channels\n"
                     "(Maximum of 10 blocks)\n"
                     "   From         To",
             .width = 25,
             .height = 3}),
      TableWindow(nonApplChanNum, {.line = 13, .column = 50, .width = 27, .height = 7}),
      Row(nonApplChanNum_from, {.level = 4, .column = 3, .width = 4, .help = 150}),
      Row(nonApplChanNum_to, {.level = 4, .column = 15, .width = 4, .help = 151}),
  };
  return page;
}

}  // namespace kpt::r211
