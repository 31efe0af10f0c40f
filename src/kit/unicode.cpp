/*
 * Converts between UTF-8 and code points without losing a byte. Decoding takes the first valid
 * sequence, or else one stray byte, which is kept in a range of codes that valid text cannot
 * contain; encoding recognises that range and writes the byte back. Printable() works on the
 * decoded form and replaces what would disturb a screen of one code to a cell.
 */
#include "kit/unicode.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kpt::kit {
namespace {

struct Range {
  char32_t first;
  char32_t last;

  constexpr bool Contains(char32_t code) const { return code >= first && code <= last; }
};

// The sequences of one to four bytes: the codes that each carries, and the mark in its first byte.
struct Form {
  Range codes;
  char32_t mark;
  char32_t markMask;
};

constexpr std::array<Form, 4> Forms{{
    {{0, 0x7F}, 0x00, 0x80},
    {{0x80, 0x7FF}, 0xC0, 0xE0},
    {{0x800, 0xFFFF}, 0xE0, 0xF0},
    {{0x10000, 0x10FFFF}, 0xF0, 0xF8},
}};
constexpr char32_t TailMark = 0x80;
constexpr char32_t TailMask = 0x3F;
constexpr std::size_t TailBits = 6;

// Stray bytes are kept among the surrogates, which no valid text holds.
constexpr Range Surrogates{0xD800, 0xDFFF};
constexpr Range StrayBytes{0xDC00, 0xDCFF};

constexpr char32_t Placeholder = U'?';
constexpr std::array<Range, 8> Unprintable{{
    {0, 0x1F},         // Control characters.
    {0x7F, 0x9F},      // More control characters.
    {0x300, 0x36F},    // Combining marks.
    {0x200B, 0x200F},  // Zero-width characters.
    {0x2028, 0x202E},  // Line separators and changes of direction.
    {0x2060, 0x206F},  // Invisible operators and changes of direction.
    Surrogates,
    {0xFEFF, 0xFEFF},  // The byte order mark.
}};

// Where char is signed, a direct conversion would turn 0xC3 into 0xFFFFFFC3.
char32_t Byte(char c) { return static_cast<unsigned char>(c); }

std::optional<char32_t> Decode(std::string_view sequence) {
  // Needs one to four bytes, as the length chooses the form.
  const Form& form = Forms[sequence.size() - 1];
  if ((Byte(sequence[0]) & form.markMask) != form.mark) return std::nullopt;
  char32_t code = Byte(sequence[0]) & ~form.markMask;
  for (const char tail : sequence.substr(1)) {
    if ((Byte(tail) & ~TailMask) != TailMark) return std::nullopt;
    // For C3 A9, the first byte leaves 3 and the tail 0x29, so the code is 3 * 64 + 0x29 = 0xE9.
    code = code << TailBits | (Byte(tail) & TailMask);
  }
  // Refuses codes written longer than needed, such as C0 80 for 0, and surrogates, which would be
  // mistaken for stray bytes.
  if (!form.codes.Contains(code) || Surrogates.Contains(code)) return std::nullopt;
  return code;
}

char32_t TakeFirst(std::string_view& text) {
  for (std::size_t length = 1; length <= std::min(Forms.size(), text.size()); ++length) {
    if (const auto code = Decode(text.substr(0, length))) {
      text.remove_prefix(length);
      return *code;
    }
  }
  // The text must not be empty. A byte below 0x80 has been decoded above, so only higher ones get
  // here: 0xFF becomes 0xDCFF.
  const char32_t stray = StrayBytes.first + Byte(text.front());
  text.remove_prefix(1);
  return stray;
}

void Append(std::string& text, char32_t code) {
  if (StrayBytes.Contains(code)) {
    text += static_cast<char>(code - StrayBytes.first);
    return;
  }
  // 0xE9 needs one tail: 0xC0 | 3 gives C3, then 0x80 | 0x29 gives A9.
  std::size_t tails = 0;
  while (tails + 1 < Forms.size() && !Forms[tails].codes.Contains(code)) ++tails;
  text += static_cast<char>(Forms[tails].mark | code >> (tails * TailBits));
  while (tails-- > 0) text += static_cast<char>(TailMark | (code >> (tails * TailBits) & TailMask));
}

}  // namespace

std::u32string FromUtf8(std::string_view text) {
  std::u32string result;
  // No sequence gives more codes than it has bytes.
  result.reserve(text.size());
  while (!text.empty()) result += TakeFirst(text);
  return result;
}

std::string ToUtf8(std::u32string_view text) {
  std::string result;
  for (const char32_t code : text) Append(result, code);
  return result;
}

std::u32string Printable(std::u32string_view text) {
  std::u32string result(text);
  for (char32_t& code : result) {
    if (code >= U' ' && code <= U'~') continue;
    if (std::ranges::any_of(Unprintable, [code](Range range) { return range.Contains(code); })) code = Placeholder;
  }
  return result;
}

int TextWidth(std::string_view text) { return static_cast<int>(FromUtf8(text).size()); }

}  // namespace kpt::kit
