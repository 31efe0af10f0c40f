/*
 * Derives the network hunt page from release 2.73's by removing, renaming and moving rows, then
 * renumbering its help.
 */
#include <array>

#include "pages/k7150/forms/forms.h"
#include "releases/2.11/fields.h"
#include "releases/2.11/forms/forms.h"

namespace kpt::r211 {

// The page of release 2.73 without the fields that release 2.11 lacks.
PageForm WN_NETWORK_HUNT_PARAMETERS() {
  PageForm page = k7150::WN_NETWORK_HUNT_PARAMETERS();
  page.elements.Remove({norvOptimisedHunting, th, ns, lm1, lm2, lm3, siteSelectAndResumingHunt});
  page.RowOf(revalHunt).label.text = "Revalidation Hunt";
  page.RowOf(revalSmplIntvlMin).label.text = "Revalidation Sampling Interval";
  page.RowOf(compHunt).line = 4;
  page.ShiftLines(voteNowAdviceEnabled, normHuntChan, -1);
  page.ShiftLines({"Non Applicable Channels"}, nonApplChanNum, -1);
  // The numbers name no fields and go by position, so the removals must come first; 146 serves two
  // neighbours.
  page.SetHelpContexts(std::array{145, 146, 146, 147, 197, 198, 148, 149, 150, 151});
  return page;
}

}  // namespace kpt::r211
