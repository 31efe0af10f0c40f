#include "pages/k7150/rules/acquisition_data.h"

#include <algorithm>

#include "fields/common_rules.h"
#include "pages/k7150/fields.h"
#include "pages/k7150/rules/network_identity.h"

namespace kpt::k7150 {
namespace {

constexpr int AuthorisationSize = 2;
constexpr int CodeMask = 0x1FFF;

struct AuthorisationType {
  std::string_view text;
  int bit;
};

// Where a radio has several of the bits set, the first of these counts.
constexpr AuthorisationType Types[] = {{"Area", 0x8000}, {"Zone", 0x4000}, {"Full", 0x2000}};

constexpr int PreferenceSize = 3;
constexpr int ValueSize = 2;

// A length read from a radio can be anything.
std::int32_t HighestIn(int bits) { return static_cast<std::int32_t>((1U << std::clamp(bits, 0, 31)) - 1); }

std::string_view CurrentType(FI_LIST& db) { return db[acqAuthrn_type].GetValueText(db[acqAuthrn].GetCurrentRow()); }

}  // namespace

Verdict AcqAuthrnTypeCheck(FI_LIST& db) {
  if (CurrentType(db) == "Zone" && db[zoneFldLen].GetValue() == 0) {
    return db.Refuse(
        "ERROR! ZONE is not a valid selection because ZONE FIELD LENGTH is currently defined as zero in the "
        "'Network - Identity' form.");
  }
  if (CurrentType(db) == "Area" && db[areaFldLen].GetValue() == 0) {
    return db.Refuse(
        "ERROR! AREA is not a valid selection because AREA FIELD LENGTH is currently defined as zero in the "
        "'Network - Identity' form.");
  }
  return Verdict::Accept;
}

std::int32_t AcqAuthrnCodeMax(FI_LIST& db) {
  if (CurrentType(db) == "Zone") return HomeZoneMax(db);
  return HighestIn(CurrentType(db) == "Area" ? db[areaFldLen].GetValue() : GetNetworkFieldLengthMax(db));
}

std::int32_t NddPrefDataFldLenMax(FI_LIST& db) { return GetNetworkFieldLengthMax(db); }
std::int32_t NddPrefDataValueMax(FI_LIST& db) { return HighestIn(CurrentValue(db, nddPrefData_fldLen)); }
std::int32_t HomeZoneMax(FI_LIST& db) { return HighestIn(db[zoneFldLen].GetValue()); }

void AcqAuthrnCodePack(const Conversion& c) {
  for (const int row : c.db[acqAuthrn].Rows()) {
    const auto* type = std::ranges::find(Types, c.db[acqAuthrn_type].GetValueText(row), &AuthorisationType::text);
    c.item.Append(type->bit | (c.db[acqAuthrn_code].GetValue(row) & CodeMask), AuthorisationSize);
  }
  c.item.cursor = c.valueSize;
}

void AcqAuthrnCodeUnpack(const Conversion& c) {
  c.db[acqAuthrn].SetRowCount(0);
  for (const int row : WholeRecords(c, acqAuthrn, AuthorisationSize)) {
    const auto record = static_cast<int>(c.item.GetNumberAt(row * AuthorisationSize, AuthorisationSize));
    const auto* type = std::ranges::find_if(Types, [record](const auto& each) { return (record & each.bit) != 0; });
    if (type == std::end(Types)) break;
    c.db[acqAuthrn_type].SetValueByStr(type->text, row);
    c.db[acqAuthrn_code].SetValue(record & CodeMask, row);
    c.db[acqAuthrn].SetRowCount(row + 1);
  }
}

void NddPrefDataFldLenPack(const Conversion& c) {
  for (const int row : c.db[nddPrefData].Rows()) {
    c.item.Append(c.db[nddPrefData_value].GetValue(row), ValueSize);
    c.item.Append(c.db[nddPrefData_priority].GetValue(row) << 4 | c.db[nddPrefData_fldLen].GetValue(row));
  }
  c.item.cursor = c.valueSize;
}

void NddPrefDataFldLenUnpack(const Conversion& c) {
  c.db[nddPrefData].SetRowCount(0);
  for (const int row : WholeRecords(c, nddPrefData, PreferenceSize)) {
    const int start = row * PreferenceSize;
    const int halves = c.item.GetData(start + ValueSize);
    if (halves == 0) break;
    c.db[nddPrefData_value].SetValue(static_cast<std::int32_t>(c.item.GetNumberAt(start, ValueSize)), row);
    c.db[nddPrefData_priority].SetValue(halves >> 4, row);
    c.db[nddPrefData_fldLen].SetValue(halves & 0xF, row);
    c.db[nddPrefData].SetRowCount(row + 1);
  }
}

}  // namespace kpt::k7150
