/*
 * Converts the lookup table between its rows and packed entries, and derives each row's access
 * string. FleetOf gathers a row's type, fleet number and highest number into a Fleet, from which
 * the limits, the access string and the packed entry are worked out. Packing writes a number of
 * entries that depends on the version. Unpacking fills rows until an entry is missing or empty,
 * sets the row count and then rebuilds the access strings, which the entries do not hold.
 */
#include "pages/k7150/rules/lookup_table.h"

#include "fields/fi_list.h"
#include "pages/k7150/fields.h"
#include "pages/k7150/rules/fleet.h"
#include "platform/text.h"

namespace kpt::k7150 {
namespace {

constexpr int EntrySize = 6;
constexpr int OldLayoutEntries = 2;

constexpr int EmptyEntry = 0x01;
constexpr int ThreeDigits = 0x02;
constexpr int GroupFleet = 0x04;

// Major and minor are judged apart: 2.05 has the new layout, and 3.02 the old.
bool HasOldLayout(Version version) { return version.major < 4 && version.minor < 4; }

Fleet FleetOf(FI_LIST& db, int row) {
  return {db[lookupTable_ftType].GetValue(row) == 0 ? Party::Individual : Party::Group,
          BaseIdentOf(db[lookupTable_ftNum].GetValue(row)), db[lookupTable_highestNumInFt].GetValue(row)};
}

Fleet CurrentFleet(FI_LIST& db) { return FleetOf(db, db[lookupTable].GetCurrentRow()); }

bool IsHighestNumInFtValid(const Fleet& fleet, DiallingScheme scheme) {
  return fleet.highest >= fleet.First() && fleet.highest <= fleet.Limit(scheme);
}

// The two digits that select the fleet: 20 to 29 and 90 to 99 by row, but in the old layout by the type as well.
std::string AccessCode(Version asRead, Party party, int row) {
  // In the old layout a group in row 1 gets 91. In the new one row 1 gets 21 whatever its type,
  // and row 12 gets 92.
  if (HasOldLayout(asRead)) return {party == Party::Individual ? '2' : '9', row == 0 ? '0' : '1'};
  return Format("%c%d", row < 10 ? '2' : '9', row % 10);
}

void UpdateLookupAccessString(FI_LIST& db, int row) {
  const Fleet fleet = FleetOf(db, row);
  // The 0 fills up a two-digit number, so both forms have five characters: in the new layout row 3
  // gives "23NNN" or "230NN".
  const std::string text =
      AccessCode(VersionsOf(db).asRead, fleet.party, row) + (GetInFleetDigitCount(fleet.highest) == 3 ? "NNN" : "0NN");
  db[lookupTable_accessStr].SetValue(IsHighestNumInFtValid(fleet, GetDiallingSchemeCode(db)) ? text : "", row);
}

void PackEntry(FI_LIST& db, RI_ITEM& item, int row) {
  // A row that the table lacks still takes up an entry, so the old layout has its two entries even
  // when the table is shorter.
  if (row >= db[lookupTable].GetRowCount()) return item.Append(EmptyEntry, EntrySize);
  const Fleet fleet = FleetOf(db, row);
  item.Append(db[lookupTable_numPref].GetValue(row) - LowestNumberPrefix);
  PackIdent(item, fleet.baseIdent);
  PackIdent(item, fleet.IdentOf(fleet.highest));
  item.Append((fleet.party == Party::Group ? GroupFleet : 0) |
              (GetInFleetDigitCount(fleet.highest) == 3 ? ThreeDigits : 0));
}

// Tells whether there was an entry to unpack.
bool UnpackEntry(FI_LIST& db, RI_ITEM& item, int row) {
  // An item that ends within an entry counts as having no more entries.
  if (item.cursor + EntrySize > item.GetSize()) return false;
  const Address base = UnpackAddress(item);
  const int highestIdent = UnpackIdent(item);
  const int flags = item.GetData(item.cursor++);
  if (flags & EmptyEntry) return false;

  const Party party = flags & GroupFleet ? Party::Group : Party::Individual;
  const std::int32_t fleetNumber = FleetNumberOf(base.ident);
  // The highest number is not known yet, so the first one with the flagged digit count takes its
  // place until NumberOf has turned the packed ident into a number.
  const Fleet fleet{party, BaseIdentOf(fleetNumber), FirstInFleetNumber(party, flags & ThreeDigits ? 3 : 2)};
  db[lookupTable_numPref].SetValue(base.prefix + LowestNumberPrefix, row);
  db[lookupTable_ftNum].SetValue(fleetNumber, row);
  db[lookupTable_ftType].SetValue(party == Party::Group, row);
  db[lookupTable_highestNumInFt].SetValue(fleet.NumberOf(highestIdent), row);
  return true;
}

}  // namespace

void EnableLookupTablePage(FI_LIST& db) {
  // Goes by capacity and not by the present rows, so rows added later are disabled too.
  for (const int row : Indexes(db[lookupTable].GetCapacity())) db[lookupTable_accessStr].DisableElement(row);
}

void UpdateLookupAccessStrings(FI_LIST& db) {
  for (const int row : db[lookupTable].Rows()) UpdateLookupAccessString(db, row);
}

Verdict LookupTableNumPrefChanged(FI_LIST& db, FieldEvent event) {
  if (IsArrival(event)) UpdateLookupAccessStrings(db);
  return LookupTableRowChanged(db, event);
}

Verdict LookupTableRowChanged(FI_LIST& db, FieldEvent /*event*/) {
  UpdateLookupAccessString(db, db[lookupTable].GetCurrentRow());
  return Verdict::Accept;
}

std::int32_t LookupTableHighestNumInFtMin(FI_LIST& db) { return CurrentFleet(db).First(); }
std::int32_t LookupTableHighestNumInFtMax(FI_LIST& db) { return CurrentFleet(db).Limit(GetDiallingSchemeCode(db)); }

void LookupTableNumPrefPack(const Conversion& c) {
  const int entries = HasOldLayout(c.version) ? OldLayoutEntries : c.db[lookupTable].GetRowCount();
  for (const int row : Indexes(entries)) PackEntry(c.db, c.item, row);
}

void LookupTableNumPrefUnpack(const Conversion& c) {
  int rows = 0;
  while (rows < c.db[lookupTable].GetMaxRows() && UnpackEntry(c.db, c.item, rows)) ++rows;
  // The row count comes first, because UpdateLookupAccessStrings visits only the rows that the
  // table has.
  c.db[lookupTable].SetRowCount(rows);
  UpdateLookupAccessStrings(c.db);
}

}  // namespace kpt::k7150
