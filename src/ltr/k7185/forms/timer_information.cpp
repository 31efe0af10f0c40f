/*
 * Lays out the two timer pages that both programs share. Nearly every row comes from Timer, which
 * fixes the columns, so that a row states just its line, field, width and texts. The first page
 * holds the timers by kind of call and sets no level, the second asks for the Service level and
 * adds the codeword settings.
 */
#include "ltr/k7185/fields.h"
#include "ltr/k7185/forms/forms.h"

namespace kpt::k7185 {
namespace {

// Label, value and unit start in columns 3, 45 and 52, so a value wider than 6 would touch its
// unit. As the label column is fixed, callers indent with blanks inside the label.
FormElement Timer(int line, NumberId field, int width, std::string_view label, std::string_view unit) {
  return Row(field, {.line = line, .label = {label, 3}, .column = 45, .width = width, .unit = {unit, 52}});
}

}  // namespace

PageForm WN_LTR_TIMER_INFORMATION_1() {
  PageForm page{.title = "Timer Information I"};
  // The range in brackets is mere text for the user and checks nothing. A number's limits belong
  // to its field in the schema, so a changed limit has to be changed here too.
  page.elements = {
      Label({.line = 0, .column = 3, .text = "LTR"}),
      Timer(1, ltrScanTimeout, 4, "  - Scan Time", "ms        [400-2500]"),
      Timer(2, ltrScanDwellTime, 2, "  - Scan Resume Delay", "seconds   [0-60]"),
      Label({.line = 4, .column = 3, .text = "Dispatch"}),
      Timer(5, dispatchTxTimeout, 3, "  - Maximum Tx Time (also conventional)", "seconds   [0-250]"),
      Timer(6, dispatchRingbackTime, 2, "  - Maximum Free System Ringback Time", "minutes   [1-10]"),
      Timer(7, dispatchRingbackTxHoldTime, 2, "  - Free System Ringback Tx Hold Time", "seconds   [0-15]"),
      Timer(8, sysSrchDispatchCallDuration, 2, "  - System Search Tx Hold Time", "seconds   [0-15]"),
      Label({.line = 10, .column = 3, .text = "Interconnect"}),
      Timer(11, ricTxTimeout, 3, "  - Maximum Tx Time", "seconds   [0-250]"),
      Timer(12, ricRingbackTime, 2, "  - Maximum Free System Ringback Time", "minutes   [1-10]"),
      Timer(13, ricRingbackTxHoldTime, 2, "  - Free System Ringback Tx Hold Time", "seconds   [0-15]"),
      Timer(14, sysSrchRicCallDuration, 3, "  - System Search Tx Hold Time", "seconds   [0-15]"),
      Label({.line = 16, .column = 3, .text = "Conventional"}),
      Timer(17, convScanTimeout, 4, "  - Scan Time", "ms        [200-2500]"),
      Timer(18, convScanDwellTime, 3, "  - Scan Resume Delay", "seconds   [0-60]"),
      Timer(20, txLockoutTime, 3, "Tx Lockout Time", "seconds   [0-250]"),
  };
  return WithHelp(12, page);
}

PageForm WN_LTR_TIMER_INFORMATION_2() {
  PageForm page{.title = "Timer Information II", .level = Service};
  // Where a value has no unit, ten blanks take its place, so that the range still starts in column
  // 62 like the others. The polarity is a choice and Timer takes numbers, so it has a Row of its
  // own with the same columns.
  page.elements = {
      Timer(1, txInhibitTime, 2, "Tx Inhibit Time", "seconds   [1-10]"),
      Timer(2, freeChannelPauseTime, 4, "Free Channel Available Pause Time", "ms        [0-1000]"),
      Timer(3, blockDecodeTxResponseTime, 4, "Block Decode Response Time", "seconds   [0-10]"),
      Timer(4, priorityDecodeTxResponseTime, 4, "Priority Decode Response Time", "seconds   [0-10]"),
      Timer(5, transpondCallDuration, 2, "Transpond Call Duration", "seconds   [1-10]"),
      Timer(6, transpondSuppressionTime, 3, "Transpond Suppression Time", "seconds   [0-250]"),
      Timer(7, scanCarrierDetectTime, 3, "Scan Carrier Detect Time", "ms        [0-100]"),
      Label({.line = 10, .column = 3, .text = "CODEWORD PARAMETERS", .width = 20}),
      Timer(11, handshakeWindow, 4, "   - Handshake Window", "ms        [150-1000]"),
      Timer(12, numHandshakes, 1, "   - Number Of Handshake Attempts", "          [1-5]"),
      Timer(13, lossOfDataTime, 2, "   - Loss Of Data Timeout", "seconds   [1-10]"),
      Timer(14, numTxCodewords, 1, "   - Number Of Tx Codewords", "          [1-2]"),
      Timer(15, numTurnOffCodewords, 1, "   - Number Of Turn Off Codewords", "          [1-2]"),
      Row(codewordPolarity, {.line = 16, .label = {"   - Codeword Polarity", 3}, .column = 45}),
  };
  // Timer has no argument for the level, so it is set on the finished row. WithHelp takes the page
  // by value and returns it, which is why this has to happen first.
  page.RowOf(scanCarrierDetectTime).level = DisplayOnly;
  return WithHelp(13, page);
}

}  // namespace kpt::k7185
