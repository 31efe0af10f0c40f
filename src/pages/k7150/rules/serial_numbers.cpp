#include "pages/k7150/rules/serial_numbers.h"

#include <charconv>

#include "fields/fi_list.h"
#include "pages/k7150/fields.h"

namespace kpt::k7150 {
namespace {

constexpr std::string_view NotSet = "Not Set";
constexpr int CbsnBytes = 3;
constexpr std::uint32_t EsnMask = 0x3FFFF;

struct CbsnAsRead {
  int checkByte = 0;
};

}  // namespace

std::optional<std::uint64_t> GetCbsn(FI_LIST& db) {
  const std::string text = db[cbsn].GetValue();
  if (text == NotSet) return std::nullopt;
  std::uint64_t number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

void CbsnPack(const Conversion& c) {
  if (const auto number = GetCbsn(c.db)) {
    c.item.OrNumberAt(0, CbsnBytes, static_cast<std::int64_t>(*number));
    c.item.cursor = c.valueSize;
  }
}

void CbsnUnpack(const Conversion& c) {
  const std::uint32_t number = c.item.GetNumberAt(0, CbsnBytes);
  c.db[cbsn].SetValue(number == 0 ? std::string(NotSet) : std::to_string(number));
  if (c.item.GetSize() > CbsnBytes) c.db.State<CbsnAsRead>().checkByte = c.item.GetData(CbsnBytes);
}

void CbsnCheckBytePack(const Conversion& c) {
  if (!GetCbsn(c.db)) return;
  c.item.SetData(CbsnBytes, c.db.State<CbsnAsRead>().checkByte);
  c.item.cursor = c.valueSize;
}

void ConfigurationUnpack(const Conversion& c) { c.db[configuration].SetValueIfListed(c.item.GetData(0)); }

void EsnUnpack(const Conversion& c) {
  c.db[manfCode].SetValue(c.item.GetData(0));
  c.db[modelCode].SetValue(c.item.GetData(1));
  c.db[esn].SetValue(static_cast<std::int32_t>(c.item.GetNumberAt(2, 3) & EsnMask));
}

void ChassisSrlNumUnpack(const Conversion& c) { c.db[chassisSrlNum].SetValueCut(c.item.GetText()); }

}  // namespace kpt::k7150
