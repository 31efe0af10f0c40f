#include "releases/2.57/item_map.h"

#include "pages/k7150/item_map.h"
#include "pages/k7150/rules/display_text.h"
#include "pages/k7150/rules/own_fleet_identity.h"
#include "pages/k7150/rules/unit_identity_items.h"
#include "releases/2.57/fields.h"
#include "releases/2.57/rules/option_boards.h"

namespace kpt::r257 {

ItemMap BuildMapList() {
  ItemMap map = k7150::BuildMapList();
  map.rows.InsertAfter(
      {129, handsfreeInterface},
      {Entry(129, handsFreeInterface, {.unpack = HandsfreeInterfaceUnpack, .pack = HandsfreeInterfacePack})});
  map.rows.Remove({
      {129, handsfreeInterface},
      {161, userGroupSelect},
      {112, despatcherButtonLongPressOperation},
      {161, siteSelectAndResumingHunt},
      {161, econTimeoutWithIgnOffEnabled},
      {150, suppressAllSoundTones},
  });
  map.rows.MoveAfter({1, ftNumPref}, {4, ftIndNum});
  map[{132, chassisSrlNum}].unpack = EndedTextUnpack;
  map[{9, highGpNumInFt}].unpack = UnpackHighestGroupNumber;
  map[{3, ownGpAdr_number}] = {
      .size = 3, .rowsOf = ownGpAdr, .unpack = UnpackGroupAddress, .pack = PackPaddedGroupAddress};
  return map;
}

}  // namespace kpt::r257
