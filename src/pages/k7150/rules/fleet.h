// Fleets: how the numbers that a user dials lie on the MPT1327 prefixes and idents that a radio stores.
#pragma once

#include <cstdint>

#include "database/item_map.h"

namespace kpt::k7150 {

enum class Party { Individual, Group };

// The radio codes of the dialling schemes.
enum class DiallingScheme { Mpt1343 = 1, Zvei = 2, NumberPresets = 4, Ann = 8 };

DiallingScheme GetDiallingSchemeCode(FI_LIST& db);
bool UsesAnn(FI_LIST& db);

// The number prefix that stands for MPT1327 prefix 0.
inline constexpr int LowestNumberPrefix = 200;

// A fleet number stands for the ident of the fleet's first number.
std::int64_t BaseIdentOf(std::int32_t fleetNumber);
std::int32_t FleetNumberOf(int baseIdent);

int GetInFleetDigitCount(std::int32_t number);
// Individuals are numbered from 20 or 200, groups from 90 or 900.
std::int32_t FirstInFleetNumber(Party party, int digits);

// The individuals or the groups of one fleet.
struct Fleet {
  Party party = Party::Individual;
  std::int64_t baseIdent = 0;
  std::int32_t highest = 0;

  std::int32_t First() const { return FirstInFleetNumber(party, GetInFleetDigitCount(highest)); }
  bool Holds(std::int32_t number) const { return number >= First() && number <= highest; }
  int IdentOf(std::int32_t number) const { return static_cast<int>(baseIdent + number - First()); }
  std::int32_t NumberOf(int ident) const { return static_cast<std::int32_t>(ident - baseIdent + First()); }

  // The same fleet with another highest number, and so perhaps another count of digits.
  Fleet EndingAt(std::int32_t number) const { return {party, baseIdent, number}; }
  // The highest number that the dialling scheme and the end of the idents allow with as many digits.
  std::int32_t Limit(DiallingScheme scheme) const;

  // The bounds for a field that holds a number of the fleet, or 0 for none.
  std::int32_t MinFor(std::int32_t number) const { return number == 0 ? 0 : First(); }
  std::int32_t MaxFor(std::int32_t number) const { return number == 0 ? 0 : highest; }
};

// The own fleet as its page numbers it. Without a group fleet the groups' base ident is 0.
Fleet NumberedFleet(FI_LIST& db, Party party);
int GetOwnPrefix(FI_LIST& db);

// An ident lies in two bytes. These work at the cursor and move it on.
void PackIdent(RI_ITEM& item, std::int64_t ident);
int UnpackIdent(RI_ITEM& item);

// A byte of prefix and then the ident.
struct Address {
  int prefix = 0;
  int ident = 0;
};

void PackAddress(RI_ITEM& item, Address address);
Address UnpackAddress(RI_ITEM& item);

// Three fields that give an address either as a number of the own fleet or, with number 0, as prefix and ident.
struct AddressFields {
  Party party;
  NumberId number;
  NumberId prefix;
  NumberId ident;

  Address Get(FI_LIST& db, int row = 0) const;
  // An address within the own fleet becomes a number.
  void Set(FI_LIST& db, Address address, int row = 0) const;

  // These serve the current row.
  std::int32_t NumberMin(FI_LIST& db) const;
  std::int32_t NumberMax(FI_LIST& db) const;
  std::int32_t IdentMin(FI_LIST& db) const;
  void ClearAddressIfNumbered(FI_LIST& db) const;
};

}  // namespace kpt::k7150
