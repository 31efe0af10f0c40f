#include "variants/k712x/item_map.h"

#include <algorithm>
#include <utility>

#include "pages/k7150/item_map.h"
#include "pages/k7150/rules/clock_harmonics.h"
#include "pages/k7150/rules/display_text.h"
#include "pages/k7150/rules/network_identity.h"
#include "pages/k7150/rules/own_fleet_identity.h"
#include "pages/k7150/rules/own_fleet_parameters.h"
#include "pages/k7150/rules/serial_numbers.h"
#include "pages/k7150/rules/unit_identity_items.h"
#include "variants/k712x/fields.h"
#include "variants/k712x/rules/network_identity.h"
#include "variants/k712x/rules/numbering.h"
#include "variants/k712x/rules/old_databases.h"
#include "variants/k712x/rules/preset_calls.h"
#include "variants/k712x/rules/radio_model.h"
#include "variants/k712x/rules/unit_pages.h"

namespace kpt::k712x {
namespace {

constexpr ModelGate HasCbsn{.k7120 = From({4, 0})};
constexpr ModelGate HasCbsnCheckByte{.k7120 = std::nullopt};
constexpr ModelGate HasChassisNumber{.k7120 = From({1, 11}), .others = From({2, 0})};
constexpr ModelGate HasSync{.k7120 = From({3, 0}), .others = Between({0, 5}, {0, 99}) | From({1, 5})};
constexpr Gate HasDiallingScheme = UpTo({0, 99}) | From({1, 2});
constexpr ModelGate TakesDiallingScheme{.k7120 = UpTo({1, 9}) | From({2, 0})};

// Constant bits, for the settings that the radios hold but do not offer.
MapRow Filler(int item, Bytes bytes) {
  const int size = static_cast<int>(bytes.size());
  const auto pack = [bytes = std::move(bytes)](const Conversion& c) {
    for (const std::uint8_t byte : bytes) c.item.Append(byte);
  };
  return Entry(item, manfCode, {.size = size, .use = Use::PackedOnly, .pack = pack});
}

void SetGate(ItemMap& map, const EntryKey& first, const EntryKey& last, Gate gate) {
  for (MapRow& row : map.rows.Run(first, last)) row.options.gate = gate;
}

void RemoveK7150Entries(RowList<MapRow>& rows, const SchemaRows& fields) {
  RowList<MapRow> kept;
  for (const MapRow& row : rows) {
    if (std::ranges::find(fields, row.key.field, &SchemaRow::field) != fields.end()) kept.Append({row});
  }
  rows = std::move(kept);
  rows.Remove({{137, xOff}});
}

// The own fleet's parameters are sent ahead of its identity, by which two of them are counted.
void Reorder(ItemMap& map) {
  const std::span<MapRow> ownFleet = map.rows.Run({1, ftNumPref}, {74, tu});
  std::rotate(ownFleet.begin(), std::ranges::find(ownFleet, EntryKey{13, primeDespNum}, &MapRow::key), ownFleet.end());
  map[{13, primeDespNum}].unpackedLast = true;
  map[{15, primeEmergAdrNumber}].unpackedLast = true;

  map.rows.MoveAfter({1, ftNumPref}, {4, ftIndNum});
  map.rows.MoveAfter({115, sosRxTime}, {106, manfCode});
  map.rows.MoveAfter({106, manfCode}, {106, resetAfterError});
}

void MapSerialNumbers(ItemMap& map) {
  const std::span<MapRow> rows = map.rows.Run({137, cbsn}, {139, configuration});
  rows[0] = Entry(137, cbsn, {.size = 4, .unpack = HasCbsn.Guard(CbsnUnpack), .pack = HasCbsn.Guard(CbsnPack)});
  rows[1] = Entry(137, cbsn, {.size = 4, .use = Use::PackedOnly, .pack = HasCbsnCheckByte.Guard(CbsnCheckBytePack)});
  map[{139, configuration}] = {.size = 5, .use = Use::UnpackedOnly, .unpack = HasCbsn.Guard(ConfigurationUnpack)};
  map[{132, chassisSrlNum}] = {.size = 8, .unpack = HasChassisNumber.Guard(EndedTextUnpack)};
}

void MapFleetAndNetwork(ItemMap& map) {
  map.rows.Replace({
      Entry(130, diallingScheme,
            {.gate = HasDiallingScheme,
             .unpack = DiallingSchemeUnpack,
             .pack = TakesDiallingScheme.Guard(DiallingSchemePack)}),
      Entry(3, ownGpAdr_number,
            {.size = 3, .rowsOf = ownGpAdr, .unpack = UnpackGroupAddress, .pack = PackPaddedGroupAddress}),
      Entry(142, sYNC, {.size = 2, .unpack = SYNCUnpack, .pack = HasSync.Guard(SYNCPack)}),
      Entry(161, multipleRegistration, {.unpack = MultipleRegistrationUnpack, .pack = MultipleRegistrationPack}),
      Entry(121, trunkChanBlk_rxFreq, {.size = 128, .use = Use::PackedOnly, .pack = PackNearHarmonicBitmap}),
  });
  map[{138, annNumModel}].pack = AnnNumModelItem138Pack;
  map[{9, highGpNumInFt}].unpack = UnpackHighestGroupNumber;
  map[{19, ntIdentCode_netopid}].pack = NtIdentCodeNetopidPack;
  map[{162, barFrequency}].gate = UpTo({3, 99}) | From({5, 0});
}

void MapUnit(ItemMap& map) {
  map.rows.Replace({
      Entry(161, econTimeoutWithIgnOffEnabled, {.bits = Bit(2), .gate = From({5, 1})}),
      Entry(114, despButtonCallStr,
            {.size = 368, .unpack = PresetCallStringsCallStrUnpack, .pack = PresetCallStringsCallStrPack}),
      Entry(150, UIMType, {.bits = Bit(1)}),
      Entry(150, statusSDMIncomingCallTone, {.bits = Bit(0)}),
  });
  map[{118, alertOnAllCalls}].unpack = AlertOnAllCallsUnpack;
  SetGate(map, {160, toneOnEmergencyCalls}, {160, toneOnIncludeCalls}, From({4, 2}));
  SetGate(map, {150, UIMType}, {157, sYND}, From({4, 0}));
  map[{158, npdLeadOutTone}].gate = From({4, 1});
}

void AddFillers(RowList<MapRow>& rows) {
  const RowList<MapRow> dialling = {
      Filler(109, {0x02}),                                     // Direct despatcher calls.
      Filler(12, {0x00}),                                      // Interfleet group calls.
      Filler(14, {0x31}),                                      // The limit of abbreviated dialling.
      Filler(11, {0, 0, 0, 0, 0, 0x01, 0, 0, 0, 0, 0, 0x01}),  // A lookup table of two blank fleets.
  };
  rows.InsertAfter({104, manfCode}, dialling);
  rows.Replace({Filler(106, {0x03})});
}

}  // namespace

ItemMap BuildMapList(const Schema& schema) {
  ItemMap map = k7150::BuildMapList();
  RemoveK7150Entries(map.rows, schema.rows);
  Reorder(map);
  MapSerialNumbers(map);
  MapFleetAndNetwork(map);
  MapUnit(map);
  AddFillers(map.rows);
  map.fixUps = MakeFixUps();
  return map;
}

}  // namespace kpt::k712x
