/*
 * Adapts three fleet and network pages by taking the K7150's page and changing columns and one
 * heading, so whatever is not touched here follows that page.
 */
#include "pages/k7150/forms/forms.h"
#include "variants/k712x/fields.h"
#include "variants/k712x/forms/forms.h"

namespace kpt::k712x {

PageForm WN_OWN_FLEET_IDENTITY() {
  PageForm page = k7150::WN_OWN_FLEET_IDENTITY();
  page.SetColumn(ftNumPref, annNumModel, 48);
  // The label is found by its present text, which must therefore match the K7150's page to the
  // letter.
  page.LabelOf("   ANN Fleet Structure").text =
      "   ANN Fleet Structure\n"
      "   (maximum 128 blocks)\n"
      "Start   Stop    FPP     MEP\n"
      "Prefix  Prefix";
  return page;
}

PageForm WN_OWN_FLEET_PARAMETERS() {
  PageForm page = k7150::WN_OWN_FLEET_PARAMETERS();
  for (const FieldId limit : {defCallTimeLimit, defEmergCallTimeLimit, tu}) page.RowOf(limit).unit.column = 56;
  return page;
}

PageForm WN_NETWORK_PARAMETERS() {
  PageForm page = k7150::WN_NETWORK_PARAMETERS();
  // Label, entry and unit have separate columns and are moved one by one: tp ends up with 54, 57
  // and 62.
  for (const FieldId field : {ni, ne, nr, tp, tw, ti}) page.RowOf(field).label.column = 54;
  page.SetColumn(ni, nr, 60);
  page.SetColumn(tp, ti, 57);
  for (const FieldId timer : {tp, tw, ti}) page.RowOf(timer).unit.column = 62;
  return page;
}

}  // namespace kpt::k712x
