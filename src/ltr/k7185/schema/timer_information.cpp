#include "ltr/k7185/fields.h"
#include "ltr/k7185/schema/schema.h"

namespace kpt::k7185 {
namespace {

constexpr ChoiceValue CodewordPolarityValues[] = {{"Normal", 0}, {"Inverted", 1}};

}  // namespace

SchemaRows TimerInformationFields() {
  return {
      Number(ltrScanTimeout, {.initial = 600, .min = 400, .max = 2500}),
      Number(ltrScanDwellTime, {.initial = 10, .min = 0, .max = 60}),
      Number(dispatchTxTimeout, {.initial = 60, .min = 0, .max = 250}),
      Number(dispatchRingbackTime, {.initial = 5, .min = 1, .max = 10}),
      Number(dispatchRingbackTxHoldTime, {.initial = 5, .min = 0, .max = 15}),
      Number(sysSrchDispatchCallDuration, {.initial = 0, .min = 0, .max = 15}),
      Number(ricTxTimeout, {.initial = 60, .min = 0, .max = 250}),
      Number(ricRingbackTime, {.initial = 5, .min = 1, .max = 10}),
      Number(ricRingbackTxHoldTime, {.initial = 0, .min = 0, .max = 15}),
      Number(sysSrchRicCallDuration, {.initial = 0, .min = 0, .max = 15}),
      Number(convScanTimeout, {.initial = 600, .min = 200, .max = 2500}),
      Number(convScanDwellTime, {.initial = 10, .min = 0, .max = 60}),
      Number(txLockoutTime, {.initial = 0, .min = 0, .max = 250}),

      Number(txInhibitTime, {.initial = 5, .min = 1, .max = 10}),
      Number(freeChannelPauseTime, {.initial = 0, .min = 0, .max = 1000}),
      Number(blockDecodeTxResponseTime, {.initial = 0, .min = 0, .max = 10}),
      Number(priorityDecodeTxResponseTime, {.initial = 0, .min = 0, .max = 10}),
      Number(transpondCallDuration, {.initial = 1, .min = 1, .max = 10}),
      Number(transpondSuppressionTime, {.initial = 0, .min = 0, .max = 250}),
      Number(scanCarrierDetectTime, {.initial = 60, .min = 0, .max = 250}),
      Number(handshakeWindow, {.initial = 330, .min = 150, .max = 1000}),
      Number(numHandshakes, {.initial = 5, .min = 1, .max = 5}),
      Number(lossOfDataTime, {.initial = 3, .min = 1, .max = 60}),
      Number(numTxCodewords, {.initial = 1, .min = 1, .max = 2}),
      Number(numTurnOffCodewords, {.initial = 1, .min = 1, .max = 2}),
      Button(codewordPolarity, {.width = 6, .values = CodewordPolarityValues}),
  };
}

}  // namespace kpt::k7185
