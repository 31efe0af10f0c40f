/*
 * Moves text values between a string field and a radio item at the item's cursor, which both
 * directions advance past what they handled. Most codings give each element a slot of the spec's
 * size, with the text at an offset inside it. Packed digits instead lay a row's strings end to end
 * as half-bytes, so their length depends on the texts. Without a coding neither direction touches
 * the item.
 */
#include "database/mp_string.h"

#include <algorithm>

#include "database/nibbles.h"
#include "platform/text.h"

namespace kpt {
namespace {

// Digits become the values 0 to 9, upper-case letters and the listed signs keep their character
// codes, and the rest is dropped: "A1-b" gives 'A', 1, '-'.
std::string ToDigitValues(std::string_view text) {
  std::string coded;
  for (const char character : text) {
    if (IsDigit(character)) coded += static_cast<char>(character - '0');
    if (IsUpper(character) || std::string_view("*><-+/\\").find(character) != std::string::npos) coded += character;
  }
  return coded;
}

}  // namespace

// The tightest limit counts: a size of 10 with an offset of 2 and a closing NUL leaves at most 7.
// It is never negative, which the resize in Pack relies on.
int MP_STRING::GetRoom() const {
  const auto [coding, offset, maxChars] = GetSpec().text;
  const int terminator = coding == TextCoding::NulEnded ? 1 : 0;
  return std::max(std::min({maxChars, string_.GetMaxLength(), GetSpec().size - offset - terminator}), 0);
}

void MP_STRING::Pack(RI_ITEM& item, int row) {
  const TextCoding coding = GetSpec().text.coding;
  if (coding == TextCoding::None) return;
  if (coding == TextCoding::PackedDigits) return PackDigits(item, row);

  for (const int element : string_.ElementsOf(row)) {
    std::string text = string_.GetValue(element);
    if (coding == TextCoding::DigitValues) text = ToDigitValues(text);
    text.resize(GetRoom(), coding == TextCoding::NulEnded ? '\0' : ' ');

    // Taken before the offset is added, so that the next value starts exactly one size further on.
    const int next = item.cursor + GetSpec().size;
    item.cursor += GetSpec().text.offset;
    item.AppendText(text);
    item.cursor = next;
  }
}

void MP_STRING::Unpack(RI_ITEM& item, int row) {
  const TextCoding coding = GetSpec().text.coding;
  if (coding == TextCoding::None) return;
  if (coding == TextCoding::PackedDigits) return UnpackDigits(item, row);

  for (const int element : string_.ElementsOf(row)) {
    const int start = item.cursor + GetSpec().text.offset;
    std::string text;
    // The range stops at the item's end, so a short item gives a shorter text and no fault.
    for (const int index : Indexes(start, std::min(start + GetRoom(), item.GetSize()))) {
      const int byte = item.GetData(index);
      text += static_cast<char>(coding == TextCoding::DigitValues && byte <= 9 ? '0' + byte : byte);
    }
    string_.SetValueCut(text, element);
    item.cursor += GetSpec().size;
  }
}

void MP_STRING::PackDigits(RI_ITEM& item, int row) {
  std::vector<std::string> texts;
  for (const int element : string_.ElementsOf(row)) {
    // PackNibbleStrings would turn these characters into '*', so they are removed first.
    std::erase_if(texts.emplace_back(string_.GetValue(element)),
                  [](char character) { return DialCharacters.find(character) == std::string::npos; });
  }
  const Bytes bytes = PackNibbleStrings(texts);
  // Append drops bytes that lie outside the item, so the room must exist before the loop.
  item.Grow(item.cursor + static_cast<int>(bytes.size()));
  for (const std::uint8_t byte : bytes) item.Append(byte);
}

void MP_STRING::UnpackDigits(RI_ITEM& item, int row) {
  const std::vector<std::string> texts = UnpackNibbleStrings(std::span(item.GetBuffer()).subspan(item.cursor));
  auto text = texts.begin();
  int nibbles = 0;
  // Goes over all slots, because the number of strings is known only after reading.
  for (const int element : string_.SlotsOf(row)) {
    if (text == texts.end()) break;
    nibbles += static_cast<int>(text->size()) + 1;
    string_.SetValueCut(*text++, element);
  }
  string_.SetNumberDisplayed(static_cast<int>(text - texts.begin()), row);
  // Each string also used an end mark, and a half-used byte counts whole: "12" and "345" take 3 +
  // 4 half-bytes, so 4 bytes.
  item.cursor += (nibbles + 1) / 2;
}

}  // namespace kpt
