/*
 * Governs the radio's own individual and group fleets: which fields are open, what limits they
 * have and how items carry them. Packing asks OwnFleet and OwnFleetPrefix, so the same code serves
 * ANN and the other dialling schemes. Unpacking fills the numbered fields instead and depends on
 * order. The digit counts from items 6 and 7 wait in DigitCounts until items 8 and 9 use them to
 * turn an ident into a highest number, for which the fleet number must be in its field too.
 */
#include "pages/k7150/rules/own_fleet_identity.h"

#include "fields/common_rules.h"
#include "pages/k7150/rules/own_ann_numbers.h"
#include "pages/k7150/rules/own_fleet_parameters.h"

namespace kpt::k7150 {
namespace {

constexpr int LowestFleetNumber = 2001;
constexpr int HighestFleetNumber = 6050;
constexpr int HighestTwoDigitIndividual = 89;
constexpr int HighestTwoDigitGroup = 99;
constexpr int HighestThreeDigitGroup = 999;

// What items 6 and 7 have said, for items 8 and 9.
struct DigitCounts {
  int individual = 3;
  int group = 3;
};

bool HasGroupFleet(FI_LIST& db) { return db[ftGpNum].GetValue() != 0; }

// Tells from the highest number whether the fleet counts in two digits. The upper ends differ: 89
// for individuals and 99 for groups.
bool HasTwoDigits(const Fleet& fleet) {
  const int last = fleet.party == Party::Individual ? HighestTwoDigitIndividual : HighestTwoDigitGroup;
  return fleet.highest >= FirstInFleetNumber(fleet.party, 2) && fleet.highest <= last;
}

// The item holds a yes or no and not a count: nonzero means two digits, and 0 means three.
int UnpackDigitCount(RI_ITEM& item) { return item.GetData(0) != 0 ? 2 : 3; }

std::int32_t HighestNumberOf(FI_LIST& db, Party party, int digits, int ident) {
  // The same ident stands for different numbers in two and three digits. Ending the fleet at the
  // first number with the given digit count tells NumberOf which kind is meant.
  return NumberedFleet(db, party).EndingAt(FirstInFleetNumber(party, digits)).NumberOf(ident);
}

}  // namespace

void EnableOwnFleetIdentityPage(FI_LIST& db) {
  // The locks alone decide for all the other fields.
  ApplyDiallingSchemeLocks(db);
  // Comes after the locks, so that this narrower condition has the last word on the field.
  db[highGpNumInFt].SetEnabled(!UsesAnn(db) && HasGroupFleet(db));
}

Verdict FtNumPrefChanged(FI_LIST& db, FieldEvent /*event*/) {
  EnableOwnFleetIdentityPage(db);
  return Verdict::Accept;
}

Verdict FtGpNumChanged(FI_LIST& db, FieldEvent event) {
  // Only an entry wipes the dependent group fields, in each of their elements. On other events
  // their values stay.
  if (IsEntry(event) && !HasGroupFleet(db)) {
    for (const NumberId field : {highGpNumInFt, numRngForGpCallsLowVal, numRngForGpCallsHighVal, ownGpAdr_number}) {
      for (const int element : Indexes(db[field].GetElementCount())) db[field].SetValue(0, element);
    }
  }
  EnableOwnFleetIdentityPage(db);
  return Verdict::Accept;
}

std::int32_t HighIndNumInFtMin(FI_LIST& db) { return NumberedFleet(db, Party::Individual).First(); }

std::int32_t HighIndNumInFtMax(FI_LIST& db) {
  return NumberedFleet(db, Party::Individual).Limit(GetDiallingSchemeCode(db));
}

// The limits follow the field's own value: 0 permits only 0, and another value must lie from 2001
// to 6050.
std::int32_t FtGpNumMin(FI_LIST& db) { return HasGroupFleet(db) ? LowestFleetNumber : 0; }
std::int32_t FtGpNumMax(FI_LIST& db) { return HasGroupFleet(db) ? HighestFleetNumber : 0; }
std::int32_t HighGpNumInFtMin(FI_LIST& db) { return HasGroupFleet(db) ? NumberedFleet(db, Party::Group).First() : 0; }

std::int32_t HighGpNumInFtMax(FI_LIST& db) {
  return HasGroupFleet(db) ? NumberedFleet(db, Party::Group).Limit(GetDiallingSchemeCode(db)) : 0;
}

void FtNumPrefPack(const Conversion& c) { c.item.Append(OwnFleetPrefix(c.db)); }

void FtNumPrefUnpack(const Conversion& c) { c.db[ftNumPref].SetValue(c.item.GetData(0) + LowestNumberPrefix); }

void FtIndNumPack(const Conversion& c) { PackIdent(c.item, OwnFleet(c.db, Party::Individual).baseIdent); }
void FtIndNumUnpack(const Conversion& c) { c.db[ftIndNum].SetValue(FleetNumberOf(UnpackIdent(c.item))); }
void FtGpNumPack(const Conversion& c) { PackIdent(c.item, OwnFleet(c.db, Party::Group).baseIdent); }

void FtGpNumUnpack(const Conversion& c) {
  const int baseIdent = UnpackIdent(c.item);
  // Ident 0 marks a missing group fleet and must not be converted to a fleet number.
  c.db[ftGpNum].SetValue(baseIdent == 0 ? 0 : FleetNumberOf(baseIdent));
}

void HighIndNumInFtItem6Pack(const Conversion& c) { c.item.Append(HasTwoDigits(OwnFleet(c.db, Party::Individual))); }
void HighIndNumInFtItem6Unpack(const Conversion& c) { c.db.State<DigitCounts>().individual = UnpackDigitCount(c.item); }
void HighGpNumInFtItem7Pack(const Conversion& c) { c.item.Append(HasTwoDigits(OwnFleet(c.db, Party::Group))); }
void HighGpNumInFtItem7Unpack(const Conversion& c) { c.db.State<DigitCounts>().group = UnpackDigitCount(c.item); }

void HighIndNumInFtItem8Pack(const Conversion& c) {
  const Fleet fleet = OwnFleet(c.db, Party::Individual);
  // Counts from the first number of the fleet's digit count, so a highest number five above the
  // first gives the base ident plus 5.
  PackIdent(c.item, fleet.baseIdent + fleet.highest - FirstInFleetNumber(fleet.party, HasTwoDigits(fleet) ? 2 : 3));
}

void HighIndNumInFtItem8Unpack(const Conversion& c) {
  const int digits = c.db.State<DigitCounts>().individual;
  c.db[highIndNumInFt].SetValue(HighestNumberOf(c.db, Party::Individual, digits, UnpackIdent(c.item)));
}

void HighGpNumInFtItem9Pack(const Conversion& c) {
  const Fleet fleet = OwnFleet(c.db, Party::Group);
  // Without a group fleet the highest number is 0 and lies below the first, so it is added to the
  // base ident as it is. With both 0 the item holds 0, which unpacking reads as no group.
  const bool isGroupNumber = fleet.highest >= fleet.First() && fleet.highest <= HighestThreeDigitGroup;
  PackIdent(c.item, isGroupNumber ? fleet.IdentOf(fleet.highest) : fleet.baseIdent + fleet.highest);
}

void UnpackHighestGroupNumber(const Conversion& c) {
  const int ident = UnpackIdent(c.item);
  const int digits = c.db.State<DigitCounts>().group;
  c.db[highGpNumInFt].SetValue(ident == 0 ? 0 : HighestNumberOf(c.db, Party::Group, digits, ident));
}

void HighGpNumInFtItem9Unpack(const Conversion& c) {
  UnpackHighestGroupNumber(c);
  // The upper end of the group call range and the own group number start out as the highest
  // number. UnpackHighestGroupNumber alone leaves them untouched.
  for (const NumberId field : {numRngForGpCallsHighVal, ownGpAdr_number}) {
    c.db[field].SetValue(c.db[highGpNumInFt].GetValue());
  }
}

}  // namespace kpt::k7150
