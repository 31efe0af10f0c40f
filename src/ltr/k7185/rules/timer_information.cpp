#include "ltr/k7185/rules/timer_information.h"

#include "fields/fi_list.h"
#include "ltr/k7185/fields.h"
#include "ltr/k7185/rules/unpacking.h"

namespace kpt::k7185 {
namespace {

struct Timer {
  int offset;
  NumberId field;
};

// Bytes 26 and 27 are reserved.
constexpr Timer Timers[] = {
    {0, dispatchTxTimeout},
    {2, ricTxTimeout},
    {4, ltrScanTimeout},
    {6, convScanTimeout},
    {8, ltrScanDwellTime},
    {10, convScanDwellTime},
    {12, freeChannelPauseTime},
    {14, handshakeWindow},
    {16, blockDecodeTxResponseTime},
    {18, priorityDecodeTxResponseTime},
    {20, transpondCallDuration},
    {22, sysSrchDispatchCallDuration},
    {24, sysSrchRicCallDuration},
    {28, scanCarrierDetectTime},
    {30, txLockoutTime},
    {32, txInhibitTime},
    {34, transpondSuppressionTime},
    {36, lossOfDataTime},
    {38, ricRingbackTime},
    {40, dispatchRingbackTime},
    {42, ricRingbackTxHoldTime},
    {44, dispatchRingbackTxHoldTime},
};

constexpr Version AdjustableCarrierDetect{2, 0};
constexpr int FixedCarrierDetectTime = 60;

}  // namespace

void Item9Pack(const Conversion& c) {
  for (const auto& [offset, field] : Timers) {
    const bool fixed = field == scanCarrierDetectTime && c.version < AdjustableCarrierDetect;
    c.item.cursor = offset;
    c.item.Append(fixed ? FixedCarrierDetectTime : c.db[field].GetValue(), 2);
  }
}

void Item9Unpack(const Conversion& c) {
  for (const auto& [offset, field] : Timers) {
    c.item.cursor = offset;
    c.db[field].SetValue(Read(c.item, 2));
  }
}

}  // namespace kpt::k7185
