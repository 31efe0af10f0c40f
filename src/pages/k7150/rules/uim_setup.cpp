#include "pages/k7150/rules/uim_setup.h"

#include "fields/fi_list.h"
#include "pages/k7150/fields.h"
#include "pages/k7150/rules/hex_text.h"

namespace kpt::k7150 {
namespace {

constexpr int UimTypeBit = 1;

}  // namespace

Verdict XOnChanged(FI_LIST& db, FieldEvent /*event*/) { return CheckHexText(db, xOn); }
Verdict XOffChanged(FI_LIST& db, FieldEvent /*event*/) { return CheckHexText(db, xOff); }
std::string XOffDefault(FI_LIST& /*db*/) { return "13"; }

void UIMTypeUnpack(const Conversion& c) { c.db[UIMType].SetValue(c.item.GetData(0) >> UimTypeBit & 1); }

}  // namespace kpt::k7150
