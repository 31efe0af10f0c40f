/*
 * Translates between the numbers dialled within a fleet and the prefixes and idents stored in a
 * record. A Fleet joins a base ident to a highest number, whose count of digits decides the first
 * number, and an ident is the base plus the distance from that first number. AddressFields works
 * on the radio's own fleet, so the fields for its prefix, fleet numbers and highest numbers must
 * be filled before an address is read or set through it.
 */
#include "pages/k7150/rules/fleet.h"

#include <algorithm>

#include "fields/common_rules.h"
#include "pages/k7150/fields.h"

namespace kpt::k7150 {
namespace {

constexpr int FleetNumberOfIdent0 = 2000;
constexpr int HighestIdent = 8100;
constexpr int IdentSize = 2;

struct Numbering {
  int first;
  int last;
  int lastUnderZvei;
};

Numbering NumberingOf(Party party, int digits) {
  if (party == Party::Individual) return digits == 2 ? Numbering{20, 89, 79} : Numbering{200, 899, 799};
  return digits == 2 ? Numbering{90, 99, 99} : Numbering{900, 998, 999};
}

}  // namespace

DiallingScheme GetDiallingSchemeCode(FI_LIST& db) { return static_cast<DiallingScheme>(db[diallingScheme].GetValue()); }
bool UsesAnn(FI_LIST& db) { return GetDiallingSchemeCode(db) == DiallingScheme::Ann; }

// Fleet number 2100 gives ident 200. The 64-bit arithmetic keeps a large field value from
// overflowing.
std::int64_t BaseIdentOf(std::int32_t fleetNumber) { return (std::int64_t{fleetNumber} - FleetNumberOfIdent0) * 2; }
// The division drops an odd ident's remainder: 200 and 201 both give fleet number 2100.
std::int32_t FleetNumberOf(int baseIdent) { return baseIdent / 2 + FleetNumberOfIdent0; }

int GetInFleetDigitCount(std::int32_t number) { return number < 100 ? 2 : 3; }
std::int32_t FirstInFleetNumber(Party party, int digits) { return NumberingOf(party, digits).first; }

// For individuals with base ident 8000 and three digits, ident 8100 is number 300, which is below
// 899 and so becomes the limit.
std::int32_t Fleet::Limit(DiallingScheme scheme) const {
  const Numbering numbering = NumberingOf(party, GetInFleetDigitCount(highest));
  return std::min(scheme == DiallingScheme::Zvei ? numbering.lastUnderZvei : numbering.last, NumberOf(HighestIdent));
}

int GetOwnPrefix(FI_LIST& db) { return db[ftNumPref].GetValue() - LowestNumberPrefix; }

Fleet NumberedFleet(FI_LIST& db, Party party) {
  if (party == Party::Individual) return {party, BaseIdentOf(db[ftIndNum].GetValue()), db[highIndNumInFt].GetValue()};
  const std::int32_t fleetNumber = db[ftGpNum].GetValue();
  // Fleet number 0 means no group fleet; the formula would turn it into -4000.
  return {party, fleetNumber == 0 ? 0 : BaseIdentOf(fleetNumber), db[highGpNumInFt].GetValue()};
}

void PackIdent(RI_ITEM& item, std::int64_t ident) { item.Append(ident, IdentSize); }

int UnpackIdent(RI_ITEM& item) {
  // The two bytes are read as a signed number, so 0xFFFF comes back as -1.
  const auto ident = static_cast<std::int16_t>(item.GetNumberAt(item.cursor, IdentSize));
  item.cursor += IdentSize;
  return ident;
}

void PackAddress(RI_ITEM& item, Address address) {
  item.Append(address.prefix);
  PackIdent(item, address.ident);
}

Address UnpackAddress(RI_ITEM& item) {
  const int prefix = item.GetData(item.cursor++);
  return {prefix, UnpackIdent(item)};
}

Address AddressFields::Get(FI_LIST& db, int row) const {
  const std::int32_t inFleet = db[number].GetValue(row);
  if (inFleet == 0) return {db[prefix].GetValue(row), db[ident].GetValue(row)};
  // The digits are counted on the number itself, not on the fleet's highest. Number 25 is thus
  // measured from 20 and gives the base ident plus 5, even in a fleet that goes up to 250.
  return {GetOwnPrefix(db), NumberedFleet(db, party).EndingAt(inFleet).IdentOf(inFleet)};
}

void AddressFields::Set(FI_LIST& db, Address address, int row) const {
  const Fleet fleet = NumberedFleet(db, party);
  const std::int32_t inFleet = fleet.NumberOf(address.ident);
  const bool isOwn = address.prefix == GetOwnPrefix(db) && fleet.Holds(inFleet);
  // One form is filled and the other zeroed. With base ident 200 and individuals up to 250, ident
  // 210 under the own prefix becomes number 210, while ident 300 stays an address.
  db[number].SetValue(isOwn ? inFleet : 0, row);
  db[prefix].SetValue(isOwn ? 0 : address.prefix, row);
  db[ident].SetValue(isOwn ? 0 : address.ident, row);
}

std::int32_t AddressFields::NumberMin(FI_LIST& db) const {
  return NumberedFleet(db, party).MinFor(CurrentValue(db, number));
}

std::int32_t AddressFields::NumberMax(FI_LIST& db) const {
  return NumberedFleet(db, party).MaxFor(CurrentValue(db, number));
}

// Ident 0 is allowed just with prefix 0, where the address is empty.
std::int32_t AddressFields::IdentMin(FI_LIST& db) const { return CurrentValue(db, prefix) == 0 ? 0 : 1; }

void AddressFields::ClearAddressIfNumbered(FI_LIST& db) const {
  if (CurrentValue(db, number) == 0) return;
  // Get ignores the prefix and ident once a number is set, so they are zeroed in the current row
  // to leave one form.
  for (const NumberId field : {prefix, ident}) db[field].SetValue(0, CurrentElement(db[field]));
}

}  // namespace kpt::k7150
