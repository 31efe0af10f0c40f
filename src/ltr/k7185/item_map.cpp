/*
 * Ties the numbered items of the radio's data to the database, with a size and functions for
 * unpacking and packing. Entries with a field's handle convert that field; those with Carrier
 * leave it to their functions to find the fields. BuildLineMapList holds what both programs use,
 * and BuildMapList adds the channel blocks for the K7185.
 */
#include "ltr/k7185/item_map.h"

#include "ltr/k7185/rules/block_records.h"
#include "ltr/k7185/rules/group_records.h"
#include "ltr/k7185/rules/radio_dependent_data.h"
#include "ltr/k7185/rules/specifications.h"
#include "ltr/k7185/rules/system_records.h"
#include "ltr/k7185/rules/system_validation.h"
#include "ltr/k7185/rules/timer_information.h"
#include "ltr/k7185/rules/unpacking.h"
#include "ltr/k7185/rules/versions.h"
#include "pages/k7150/rules/serial_numbers.h"

namespace kpt::k7185 {

ItemMap BuildLineMapList() {
  ItemMap map{.fixUps = {ShowUnpackedSystems}};
  // The entries are not sorted by item: 10 stands before 9, and item 1 appears twice. Items 3 and
  // 5 have no pack function, and item 12 has no unpack function.
  map.rows = {
      Entry(1, cbsn, {.size = 4, .unpack = UnlessEmpty(3, k7150::CbsnUnpack), .pack = k7150::CbsnPack}),
      Entry(1, cbsn, {.size = 4, .use = Use::PackedOnly, .pack = CbsnCheckBytePack}),
      Entry(3, configuration,
            {.size = 5, .use = Use::UnpackedOnly, .unpack = UnlessEmpty(1, k7150::ConfigurationUnpack)}),
      Entry(5, chassisSrlNum, {.size = 18, .use = Use::RadioOwned, .unpack = UnlessEmpty(18, ChassisSrlNumUnpack)}),
      Entry(6, Carrier, {.size = 37, .unpack = Item6Unpack, .pack = Item6Pack}),
      Entry(7, Carrier, {.size = Item7Room, .unpack = Item7Unpack, .pack = Item7Pack}),
      Entry(8, Carrier, {.size = 1749, .unpack = Item8Unpack, .pack = Item8Pack}),
      Entry(10, Carrier, {.size = 4, .unpack = Item10Unpack, .pack = Item10Pack}),
      Entry(9, Carrier, {.size = 46, .unpack = Item9Unpack, .pack = Item9Pack}),
      Entry(11, Carrier, {.size = 160, .unpack = Item11Unpack, .pack = Item11Pack}),
      Entry(12, Carrier, {.size = 7, .use = Use::PackedOnly, .pack = Item12Pack}),
      Entry(13, Carrier, {.unpack = Item13Unpack, .pack = Item13Pack}),
  };
  return map;
}

ItemMap BuildMapList() {
  ItemMap map = BuildLineMapList();
  // Both block items are gated to versions from BlocksInRadio on. They stand between items 6 and
  // 7, with the stop channels of item 15 ahead of the start channels of item 14.
  map.rows.InsertAfter({6, Carrier}, {
                                         Entry(15, Carrier,
                                               {.size = 20,
                                                .gate = From(BlocksInRadio),
                                                .unpack = UnlessEmpty(2, ChannelBlocksChanStopUnpack),
                                                .pack = ChannelBlocksChanStopPack}),
                                         Entry(14, Carrier,
                                               {.size = 900,
                                                .gate = From(BlocksInRadio),
                                                .unpack = UnlessEmpty(BlockRecordSize, ChannelBlocksChanStartUnpack),
                                                .pack = ChannelBlocksChanStartPack}),
                                     });
  // Replaces just the packing of item 7; its unpacking stays as the shared map has it. A version
  // below BlocksInRadio gets no block items, so the channels must be ones that the band plan
  // knows. The requirement is applied before the item is packed.
  map[{7, Carrier}].pack = [](const Conversion& c) {
    if (c.version < BlocksInRadio) RequireBandChannels(c.db);
    Item7Pack(c);
  };
  return map;
}

}  // namespace kpt::k7185
