#include "pages/k7150/rules/data_parameters.h"

#include "fields/fi_list.h"
#include "pages/k7150/fields.h"
#include "pages/k7150/rules/call_strings.h"
#include "pages/k7150/rules/hex_text.h"

namespace kpt::k7150 {
namespace {

constexpr Version HoldsProtocolVersion{3, 20};
constexpr int ProtocolVersion = 1;
constexpr int MillisecondsPerTenth = 100;

FI_INTEGER& NumberOf(const Conversion& c) { return dynamic_cast<FI_INTEGER&>(c.field); }

}  // namespace

Verdict SYNDCheck(FI_LIST& db) { return CheckHexText(db, sYND); }

Verdict SDMDespCallStrCheck(FI_LIST& db) {
  return CheckCallStringChars(db, SDMDespCallStr, "SDM DESPATCHER CALL STRING");
}

void StatusSDMIncomingCallTonePack(const Conversion& c) {
  if (c.version == HoldsProtocolVersion) {
    c.item.SetData(0, 0);
    c.item.Append(ProtocolVersion, c.valueSize);
  } else {
    c.item.Append(c.db[statusSDMIncomingCallTone].GetValue());
  }
}

void StatusSDMIncomingCallToneUnpack(const Conversion& c) {
  c.db[statusSDMIncomingCallTone].SetValue(c.item.GetData(0) & 1);
}

void TenthsPack(const Conversion& c) { c.item.Append(NumberOf(c).GetValue() / MillisecondsPerTenth); }
void TenthsUnpack(const Conversion& c) { NumberOf(c).SetValue(c.item.GetData(0) * MillisecondsPerTenth); }

}  // namespace kpt::k7150
