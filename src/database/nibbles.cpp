/*
 * Joins strings into one run of half-bytes and splits such a run again, with a character's
 * position in DialCharacters as its code. An empty string still takes an end mark and so survives
 * the trip.
 */
#include "database/nibbles.h"

#include <utility>

namespace kpt {
namespace {

constexpr std::size_t Star = DialCharacters.find('*');
constexpr std::size_t EndMark = 0xF;

std::size_t CallStringCharToNibble(char character) {
  const std::size_t nibble = DialCharacters.find(character);
  return nibble == std::string_view::npos ? Star : nibble;
}

char NibbleToCallStringChar(std::size_t nibble) {
  return DialCharacters[nibble < DialCharacters.size() ? nibble : Star];
}

}  // namespace

Bytes PackNibbleStrings(std::span<const std::string> strings) {
  std::vector<std::size_t> nibbles;
  for (const std::string& text : strings) {
    for (const char character : text) nibbles.push_back(CallStringCharToNibble(character));
    nibbles.push_back(EndMark);
  }
  // The filling mark reads back as one more, empty string: "12" becomes 0x12 0xFF, which unpacks
  // to "12" and "".
  if (nibbles.size() % 2 != 0) nibbles.push_back(EndMark);

  Bytes bytes;
  for (std::size_t i = 0; i < nibbles.size(); i += 2) {
    bytes.push_back(static_cast<std::uint8_t>(nibbles[i] << 4 | nibbles[i + 1]));
  }
  return bytes;
}

std::vector<std::string> UnpackNibbleStrings(std::span<const std::uint8_t> bytes, std::size_t longest) {
  std::vector<std::string> strings;
  std::string text;
  for (const std::size_t byte : bytes) {
    for (const std::size_t nibble : {byte >> 4, byte & 0xF}) {
      if (nibble == EndMark) {
        strings.push_back(std::exchange(text, {}));
      } else {
        text += NibbleToCallStringChar(nibble);
        // A string cut here has used no end mark, so a mark right behind it gives an empty string:
        // with a longest of 2, 0x12 0xF3 gives "12", "" and "3".
        if (text.size() == longest) strings.push_back(std::exchange(text, {}));
      }
    }
  }
  if (!text.empty()) strings.push_back(text);
  return strings;
}

}  // namespace kpt
