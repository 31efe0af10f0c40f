#include "pages/k7150/rules/band_data.h"

#include "pages/k7150/fields.h"
#include "pages/k7150/rules/rule_traits.h"

namespace kpt::k7150 {
namespace {

struct RadioTypeAsRead {
  bool inDoubt = false;
};

// How many bits a count has beyond its low 16.
int CountHighBits(FI_LIST& db) { return TraitsOf(db).hasLongCounts(db) ? 2 : 1; }
int HighBitsMask(FI_LIST& db) { return (1 << CountHighBits(db)) - 1; }

void PackSplits(const Conversion& c, int step) {
  const int highByte = c.item.cursor++;
  int place = 0;
  for (const std::int32_t split : GetRadioType(c.db).splits) {
    const int count = split / step;
    c.item.Append(count, 2);
    c.item.OrData(highByte, (count >> 16 & HighBitsMask(c.db)) << place);
    place += CountHighBits(c.db);
  }
}

// Of several types with that first split, the last stands.
bool SelectTypeBySplit(FI_LIST& db, std::int64_t split) {
  bool found = false;
  for (const RADIO_TYPE_INFO& type : TraitsOf(db).radioTypes) {
    if (type.splits.front() == split) found |= db[radioType].SetValueIfListed(type.code);
  }
  return found;
}

}  // namespace

void RadioTypeUnpack(const Conversion& c) {
  const int code = c.item.GetData(0);
  const bool listed = c.db[radioType].SetValue(code);
  c.db.State<RadioTypeAsRead>().inDoubt = !listed || code > TraitsOf(c.db).lastCertainRadioType;
}

void ManfCodeItem113Pack(const Conversion& c) { c.item.Append(GetRadioType(c.db).bandConstant); }

void ManfCodeItem122Pack(const Conversion& c) {
  PackSplits(c, GetRadioType(c.db).IsCoarse() ? Step12k5 : Step5k);
  PackSplits(c, Step6k25);
}

void ManfCodeUnpack(const Conversion& c) {
  if (c.db.State<RadioTypeAsRead>().inDoubt) {
    const std::int64_t count = (c.item.GetData(0) & HighBitsMask(c.db)) << 16 | c.item.GetNumberAt(1, 2);
    if (!SelectTypeBySplit(c.db, count * Step5k)) SelectTypeBySplit(c.db, count * Step12k5);
  }
  if (c.version.major == 1) {
    c.db[chassisSrlNum].SetValue("0");
    c.db[diallingScheme].SetValueByStr("MPT1343");
  }
}

}  // namespace kpt::k7150
