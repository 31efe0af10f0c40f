#include "ltr/k7180/rules/channel_calculator.h"

#include "ltr/k7180/fields.h"
#include "ltr/k7180/rules/channel_plan.h"

namespace kpt::k7180 {
namespace {

// Without such a channel all three fields are cleared, and the refusal brings back the one that was entered.
Verdict ShowChannel(FI_LIST& db, FieldEvent event, int channel) {
  if (event != FieldEvent::Select) return Verdict::Accept;
  const auto [rx, tx] = k7185::ChannelToFrequency(db, channel);
  db[rxFreq].SetValue(static_cast<std::int32_t>(rx));
  db[txFreq].SetValue(static_cast<std::int32_t>(tx));
  db[fcc].SetValue(rx == 0 ? 0 : channel);
  return rx == 0 ? Verdict::Refuse : Verdict::Accept;
}

}  // namespace

Verdict RxFreqChanged(FI_LIST& db, FieldEvent event) {
  return ShowChannel(db, event, k7185::FrequencyToChannel(db, {.rx = db[rxFreq].GetValue()}));
}

Verdict TxFreqChanged(FI_LIST& db, FieldEvent event) {
  const Hertz tx = db[txFreq].GetValue();
  return ShowChannel(db, event, k7185::FrequencyToChannel(db, {.rx = tx - DuplexOffsetOfFrequency(tx)}));
}

Verdict FccChanged(FI_LIST& db, FieldEvent event) { return ShowChannel(db, event, db[fcc].GetValue()); }

}  // namespace kpt::k7180
