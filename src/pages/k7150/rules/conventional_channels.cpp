#include "pages/k7150/rules/conventional_channels.h"

#include <set>

#include "fields/common_rules.h"
#include "pages/k7150/fields.h"
#include "pages/k7150/rules/frequencies.h"

namespace kpt::k7150 {
namespace {

constexpr int LastAccessNumber = 110;

Verdict FrequencyChanged(FI_LIST& db, FieldEvent event, Direction direction, NumberId frequency) {
  return IsEntry(event) ? CheckChannelFrequency(db, direction, CurrentValue(db, frequency)) : Verdict::Accept;
}

}  // namespace

Verdict CheckConventionalChannelsPage(FI_LIST& db) { return CheckTableOnRaster(db, convChan_rxFreq, convChan_txFreq); }

bool IsAccessNumberFree(FI_LIST& db) {
  std::set<std::int32_t> free;
  for (const int number : Indexes(FirstAccessNumber, db[convChan_accessNum].GetUpperBound() + 1)) free.insert(number);
  for (const int row : db[convChan].Rows()) free.erase(db[convChan_accessNum].GetValue(row));
  return !free.empty();
}

std::int32_t ConvChanAccessNumDefault(FI_LIST& db) {
  const std::int32_t number = LowestFreeNumber(db, convChan_accessNum, FirstAccessNumber);
  return number <= db[convChan_accessNum].GetUpperBound() ? number : 0;
}

std::int32_t ConvChanAccessNumMax(FI_LIST& db) {
  return db[diallingScheme].GetValueText() == "ZVEI" ? LastAccessNumber - 1 : LastAccessNumber;
}

Verdict ConvChanAccessNumChanged(FI_LIST& db, FieldEvent event) {
  if (!IsEntry(event)) return Verdict::Accept;
  return CheckUnique(db, convChan_accessNum, "ERROR! This access number has already been used");
}

Verdict ConvChanRxFreqChanged(FI_LIST& db, FieldEvent event) {
  return FrequencyChanged(db, event, Direction::Receive, convChan_rxFreq);
}

Verdict ConvChanTxFreqChanged(FI_LIST& db, FieldEvent event) {
  return FrequencyChanged(db, event, Direction::Transmit, convChan_txFreq);
}

}  // namespace kpt::k7150
