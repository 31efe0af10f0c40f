/*
 * Makes the limits of the identity codes and field lengths follow the network type, and converts
 * the codes, the type and the registration switch. The row limits of the code table do not follow
 * by themselves: LimitIdentityCodes must run after the type is set, as NtTypeChanged and the
 * unpacking see to. Roaming decides by version whether several codes are packed and whether the
 * switch is read.
 */
#include "pages/k7150/rules/network_identity.h"

#include "fields/fi_list.h"
#include "pages/k7150/fields.h"

namespace kpt::k7150 {
namespace {

constexpr int HighestNationalCode = 3;
constexpr int HighestRegionalCode = 0x7F;
constexpr int NationalFieldBits = 9;
constexpr int RegionalFieldBits = 4;
constexpr int ShortestSilField = 3;
constexpr int NetworkTypeBit = 7;

// The versions that know several identity codes and the switch for multiple registration.
constexpr Gate Roaming = Between({3, 7}, {3, 99}) | From({5, 0});

bool IsNational(FI_LIST& db) { return db[ntType].GetValueText() == "National"; }

}  // namespace

void LimitIdentityCodes(FI_LIST& db) {
  db[ntIdentCode].SetRowLimits(1, IsNational(db) ? 1 : db[ntIdentCode].GetCapacity());
}

Verdict NtTypeChanged(FI_LIST& db, FieldEvent /*event*/) {
  LimitIdentityCodes(db);
  return Verdict::Accept;
}

Verdict SYNCCheck(FI_LIST& db) { return CheckHexText(db, sYNC); }

std::int32_t NtIdentCodeNetopidMax(FI_LIST& db) { return IsNational(db) ? HighestNationalCode : HighestRegionalCode; }
std::int32_t GetNetworkFieldLengthMax(FI_LIST& db) { return IsNational(db) ? NationalFieldBits : RegionalFieldBits; }
// A length of 0 permits only 0, and another length must be at least 3, so 1 and 2 are out of
// range.
std::int32_t SilFldLenMin(FI_LIST& db) { return db[silFldLen].GetValue() == 0 ? 0 : ShortestSilField; }
std::int32_t SilFldLenMax(FI_LIST& db) { return db[silFldLen].GetValue() == 0 ? 0 : GetNetworkFieldLengthMax(db); }

void PackIdentityCodes(const Conversion& c, bool takesSeveral) {
  for (const int row : takesSeveral ? c.db[ntIdentCode].Rows() : Indexes(1)) {
    c.item.Append(c.db[ntIdentCode_netopid].GetValue(row) & HighestRegionalCode);
  }
  // Comes after the codes because it changes the first byte that they appended: type 1 with code 5
  // gives 85.
  c.item.OrData(0, c.db[ntType].GetValue() << NetworkTypeBit);
}

void NtIdentCodeNetopidPack(const Conversion& c) { PackIdentityCodes(c, Roaming.IsOpen(c.version)); }

void NtIdentCodeNetopidUnpack(const Conversion& c) {
  // An empty item leaves the type and the codes as they are.
  if (c.item.GetSize() == 0) return;
  c.db[ntType].SetValue(c.item.GetData(0) >> NetworkTypeBit);
  // Reads the type just set, and precedes the row count so that the new type's limits are in force
  // by then.
  LimitIdentityCodes(c.db);
  c.db[ntIdentCode].SetRowCount(c.item.GetSize());
  for (const int row : c.db[ntIdentCode].Rows()) {
    c.db[ntIdentCode_netopid].SetValue(c.item.GetData(row) & HighestRegionalCode, row);
  }
}

void UnpackMultipleRegistration(const Conversion& c, bool hasSwitch) {
  // Without the switch the item is not read and the field gets 0.
  c.db[multipleRegistration].SetValue(hasSwitch ? c.item.GetData(0) & 1 : 0);
}

void MultipleRegistrationUnpack(const Conversion& c) { UnpackMultipleRegistration(c, Roaming.IsOpen(c.version)); }

}  // namespace kpt::k7150
