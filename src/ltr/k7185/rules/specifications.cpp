/*
 * Checks the fields that identify the radio, writes the check byte derived from the CBSN, and
 * reads the chassis serial number out of its item. Changing the radio type also resets the
 * codeword polarity.
 */
#include "ltr/k7185/rules/specifications.h"

#include <algorithm>

#include "fields/fi_list.h"
#include "ltr/k7185/fields.h"
#include "ltr/k7185/rules/radio_types.h"
#include "pages/k7150/rules/serial_numbers.h"
#include "platform/text.h"

namespace kpt::k7185 {
namespace {

constexpr std::uint64_t HighestCbsn = 0xFFFFFF;
constexpr int CheckByteIndex = 3;
constexpr int ChassisNumberOffset = 10;

// Adds the three bytes and keeps the low byte of the sum: 0x010203 gives 6, and 0xFFFFFF gives
// 0xFD.
std::uint8_t CbsnCheckByte(std::uint64_t number) {
  return static_cast<std::uint8_t>(number + (number >> 8) + (number >> 16));
}

}  // namespace

Verdict RadioTypeChanged(FI_LIST& db, FieldEvent /*event*/) {
  // Without a real change the polarity is left alone, so that a value chosen by hand stays.
  if (db[radioType].HasChanged()) db[codewordPolarity].SetValueByStr(IsUhf(db) ? "Inverted" : "Normal");
  return Verdict::Accept;
}

Verdict ChassisSrlNumChanged(FI_LIST& db, FieldEvent /*event*/) {
  // Counting digits against the full length refuses both a short number and one with other
  // characters.
  if (std::ranges::count_if(db[chassisSrlNum].GetValue(), IsDigit) == db[chassisSrlNum].GetMaxLength())
    return Verdict::Accept;
  return db.Refuse("ERROR! Invalid characters found in Chassis Serial Number or all Eight characters were not used.");
}

Verdict CbsnCheck(FI_LIST& db) {
  const std::optional<std::uint64_t> number = k7150::GetCbsn(db);
  if (!number) return db.Refuse("ERROR! 'Not Set' is not a valid option.");
  if (*number < 1 || *number > HighestCbsn) return db.Refuse("ERROR! A valid CBSN is from 1 to 16777215.");
  return Verdict::Accept;
}

void CbsnCheckBytePack(const Conversion& c) {
  if (const auto number = k7150::GetCbsn(c.db)) {
    c.item.SetData(CheckByteIndex, CbsnCheckByte(*number));
    c.item.cursor = c.valueSize;
  }
}

void ChassisSrlNumUnpack(const Conversion& c) {
  c.db[chassisSrlNum].SetValueCut(c.item.GetText().substr(ChassisNumberOffset));
}

}  // namespace kpt::k7185
