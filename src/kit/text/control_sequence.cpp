#include "kit/text/control_sequence.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <span>

#include "kit/unicode.h"

namespace kpt::kit {
namespace {

using keys::F;

struct CodedKey {
  int code;
  Key key;
};

constexpr auto ControlCharacters = std::to_array<CodedKey>({
    {'\r', keys::Enter},
    {'\n', keys::Enter},
    {'\t', keys::Tab},
    {'\b', keys::Backspace},
    {'\x7F', keys::Backspace},
    {'\x1B', keys::Escape},
});

// Esc [ 1 ; modifiers letter
constexpr auto LetteredKeys = std::to_array<CodedKey>({
    {'A', keys::Up},
    {'B', keys::Down},
    {'C', keys::Right},
    {'D', keys::Left},
    {'F', keys::End},
    {'H', keys::Home},
    {'M', keys::Enter},
    {'P', F(1)},
    {'Q', F(2)},
    {'R', F(3)},
    {'S', F(4)},
    {'Z', Shift(keys::Tab)},
});

// Esc [ number ; modifiers ~
constexpr auto NumberedKeys = std::to_array<CodedKey>({
    {1, keys::Home},     {2, keys::Insert}, {3, keys::Delete}, {4, keys::End}, {5, keys::PageUp},
    {6, keys::PageDown}, {7, keys::Home},   {8, keys::End},    {11, F(1)},     {12, F(2)},
    {13, F(3)},          {14, F(4)},        {15, F(5)},        {17, F(6)},     {18, F(7)},
    {19, F(8)},          {20, F(9)},        {21, F(10)},       {23, F(11)},    {24, F(12)},
});

// Esc [ 27 ; modifiers ; character ~
constexpr int ModifiedCharacter = 27;

std::optional<Key> Find(std::span<const CodedKey> table, int code) {
  const auto row = std::ranges::find(table, code, &CodedKey::code);
  return row == table.end() ? std::nullopt : std::optional(row->key);
}

// A number that is missing or malformed is 0.
std::array<int, 3> Numbers(std::string_view parameters) {
  std::array<int, 3> numbers{};
  for (int& number : numbers) {
    const std::string_view digits = parameters.substr(0, parameters.find(';'));
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    parameters.remove_prefix(std::min(digits.size() + 1, parameters.size()));
  }
  return numbers;
}

// The parameter is one more than a set of bits.
Key Modifiers(int parameter) {
  constexpr int ShiftBit = 1;
  constexpr int AltOrMetaBits = 2 | 8;
  constexpr int CtrlBit = 4;
  const int bits = std::max(parameter, 1) - 1;
  return {.shift = (bits & ShiftBit) != 0, .ctrl = (bits & CtrlBit) != 0, .alt = (bits & AltOrMetaBits) != 0};
}

std::optional<Key> BareKey(const std::array<int, 3>& numbers, char finalByte) {
  if (finalByte == 'u') return CharacterKey(numbers[0]);
  if (finalByte != '~') return Find(LetteredKeys, finalByte);
  return numbers[0] == ModifiedCharacter ? CharacterKey(numbers[2]) : Find(NumberedKeys, numbers[0]);
}

// Columns and lines count from 1.
std::optional<Event> MouseReport(int button, int column, int line, bool released) {
  constexpr int ModifierBits = 4 | 8 | 16;
  enum Button { Left = 0, AnyReleased = 3, LeftDragged = 32, WheelUp = 64, WheelDown = 65 };
  const Point position{std::max(column, 1) - 1, std::max(line, 1) - 1};
  switch (button & ~ModifierBits) {
    case Left: return MouseEvent(released ? Mouse::Action::Release : Mouse::Action::Press, position);
    case AnyReleased: return MouseEvent(Mouse::Action::Release, position);
    case LeftDragged: return MouseEvent(Mouse::Action::Drag, position);
    case WheelUp: return MouseEvent(Mouse::Action::WheelUp, position);
    case WheelDown: return MouseEvent(Mouse::Action::WheelDown, position);
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<Key> CharacterKey(char32_t code) {
  constexpr char32_t Letters = 26;
  if (code >= Key::FirstNamed) return std::nullopt;
  if (const auto key = Find(ControlCharacters, static_cast<int>(code))) return key;
  if (code >= 1 && code <= Letters) return Ctrl(U'a' + code - 1);
  if (Printable({&code, 1}).front() != code) return std::nullopt;
  return Key{code};
}

Key WithModifiers(Key key, Key held) {
  // Shift is often still down from typing capitals.
  const bool typing = key.code < Key::FirstNamed || key == keys::Enter || key == keys::Backspace;
  key.shift = !typing && (key.shift || held.shift);
  key.ctrl = key.ctrl || held.ctrl;
  key.alt = key.alt || held.alt;
  if ((key.ctrl || key.alt) && key.code >= U'A' && key.code <= U'Z') key.code += U'a' - U'A';
  return key;
}

std::optional<Event> ControlSequenceEvent(std::string_view parameters, char finalByte) {
  if (parameters.starts_with('<')) {
    const auto [button, column, line] = Numbers(parameters.substr(1));
    return MouseReport(button, column, line, finalByte == 'm');
  }
  const std::array<int, 3> numbers = Numbers(parameters);
  const std::optional<Key> key = BareKey(numbers, finalByte);
  if (!key) return std::nullopt;
  // Before a letter some terminals leave out the leading 1.
  const bool modifiersFirst = numbers[1] == 0 && finalByte != '~' && finalByte != 'u';
  return KeyEvent(WithModifiers(*key, Modifiers(numbers[modifiersFirst ? 0 : 1])));
}

std::optional<Event> ByteMouseEvent(std::string_view bytes) {
  const auto number = [bytes](std::size_t index) { return static_cast<unsigned char>(bytes[index]) - ' '; };
  return MouseReport(number(0), number(1), number(2), false);
}

}  // namespace kpt::kit
