/*
 * Derives the specifications page from release 2.73's: one row replaces five interface rows, and
 * others are refitted around it.
 */
#include <array>

#include "pages/k7150/forms/forms.h"
#include "releases/2.11/fields.h"
#include "releases/2.11/forms/forms.h"

namespace kpt::r211 {

// One option board takes the place of the five interfaces of release 2.73.
PageForm WN_SPECIFICATIONS() {
  PageForm page = k7150::WN_SPECIFICATIONS();
  page.elements.Remove({handsfreeInterface, map27Interface, lineInterface, signallingInterface, scrambleInterface});
  // The new row needs its place in the list before the help numbers are dealt out: they go by
  // position, twelve in all.
  page.elements.InsertAfter(
      chassisSrlNum, {Row(optBrdType, {.line = 12, .label = {"Option Board Type", 4}, .level = 2, .column = 31})});
  page.RowOf(cbsn).width = 8;
  page.RowOf(networkName).line = 14;
  page.RowOf(networkOneEnabled).line = 16;
  page.RowOf(databaseToProgram).width = 3;
  page.SetHelpContexts(std::array{7, 200, 201, 8, 9, 10, 11, 86, 172, 173, 173, 174});
  return page;
}

}  // namespace kpt::r211
