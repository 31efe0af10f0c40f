/*
 * Edits numbers as hexadecimal text: the check cleans and judges an entry, and the converters
 * store it as a number and format it again.
 */
#include "pages/k7150/rules/hex_text.h"

#include "fields/common_rules.h"
#include "platform/text.h"

namespace kpt::k7150 {
namespace {

constexpr std::string_view HexDigits = "0123456789ABCDEF";

}  // namespace

std::uint16_t ParseHexText(std::string_view text) {
  std::size_t number = 0;
  for (const char character : text) {
    const std::size_t digit = HexDigits.find(character);
    if (digit != std::string_view::npos) number = number * HexDigits.size() + digit;
  }
  // Just the low 16 bits are kept: "12345" gives 0x2345. An empty text gives 0.
  return static_cast<std::uint16_t>(number);
}

Verdict CheckHexText(FI_LIST& db, TextId field) {
  MakeUpperCase(db, field);
  // The message's upper bound follows the field's length, so two characters give "FF".
  const std::string highest(db[field].GetMaxLength(), HexDigits.back());
  return CheckCharacters(db, field, HexDigits, "ERROR! The value entered is not hex number between 0 and " + highest);
}

void HexTextPack(const Conversion& c) { c.item.Append(ParseHexText(c.field.GetText()), c.valueSize); }

void HexTextUnpack(const Conversion& c) {
  dynamic_cast<FI_STRING&>(c.field).SetValueCut(Format("%X", c.item.GetNumberAt(0, c.valueSize)));
}

}  // namespace kpt::k7150
