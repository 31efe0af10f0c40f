#include "pages/k7150/rules/bar_frequency.h"

#include <algorithm>
#include <array>

#include "fields/fi_list.h"
#include "pages/k7150/fields.h"
#include "pages/k7150/rules/frequencies.h"

namespace kpt::k7150 {
namespace {

constexpr int BarAccessLevel = 7;
constexpr std::int32_t LowestBar = 25'001;
constexpr std::int32_t HighestBar = 1'309'999'999;

constexpr int FlagsByte = 4;
constexpr int ConventionalAccessBit = 5;
constexpr int BarAccessBit = 6;

bool MaySetBar(FI_LIST& db) { return db.GetProgram().accessLevel == BarAccessLevel; }
bool IsBarred(FI_LIST& db) { return db[barAccess].GetValueText() != "NONE"; }

std::array<int, 2> GetSteps(FI_LIST& db) {
  const int factor = GetRadioType(db).IsCoarse() ? 2 : 1;
  return {factor * Step6k25, factor * Step5k};
}

}  // namespace

Verdict BarFrequencyChanged(FI_LIST& db, FieldEvent event) {
  const std::int32_t bar = db[barFrequency].GetValue();
  if (!IsEntry(event) || !MaySetBar(db) || (bar == 0 && !IsBarred(db))) return Verdict::Accept;
  if (bar < LowestBar || bar > HighestBar) return db.Refuse(OutOfRadiosRange);

  const RADIO_TYPE_INFO& type = GetRadioType(db);
  const Verdict verdict = CheckRaster(db, type.IsCoarse() ? Raster::Coarse : Raster::Fine, Direction::Receive, bar);
  if (verdict == Verdict::Accept && (bar < type.lowest || bar > type.highest)) {
    db.PostFieldError("WARNING! the entered frequency is out of range for this radio type");
  }
  return verdict;
}

void BarFrequencyPack(const Conversion& c) {
  if (!MaySetBar(c.db)) return;
  const std::int32_t bar = IsBarred(c.db) ? c.db[barFrequency].GetValue() : 0;
  int flags = c.db[barAccess].GetValue() << BarAccessBit;
  flags |= c.db[accessConvenchannel].GetValue() << ConventionalAccessBit;
  for (const int i : {0, 1}) {
    const int count = bar / GetSteps(c.db)[i];
    c.item.Append(count, 2);
    flags |= (count >> 16 & 3) << 2 * i;
  }
  c.item.Append(flags);
}

void BarFrequencyUnpack(const Conversion& c) {
  const int flags = c.item.GetData(FlagsByte);
  // Both counts were rounded down, so the one that gives more is the exact one.
  std::int64_t bar = 0;
  for (const int i : {0, 1}) {
    const std::int64_t count = c.item.GetNumberAt(2 * i, 2) | (flags >> 2 * i & 3) << 16;
    bar = std::max(bar, count * GetSteps(c.db)[i]);
  }
  c.db[barFrequency].SetValue(Saturated(bar));
  c.db[barAccess].SetValue(flags >> BarAccessBit);
  c.db[accessConvenchannel].SetValue(flags >> ConventionalAccessBit & 1);
}

}  // namespace kpt::k7150
