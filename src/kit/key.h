#pragma once

namespace kpt::kit {

// One key press: a character, or one of the named keys below, with its modifiers. A character never carries `shift`
// (it is 'A', not Shift and 'a'), and a letter with `ctrl` or `alt` is in lower case.
struct Key {
  static constexpr char32_t FirstNamed = 0x110000;

  char32_t code = 0;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;

  // Whether the key types its code into a text.
  constexpr bool IsCharacter() const { return code >= U' ' && code < FirstNamed && !ctrl && !alt; }

  friend constexpr bool operator==(Key, Key) = default;
};

constexpr Key Shift(Key key) { return {key.code, true, key.ctrl, key.alt}; }
constexpr Key Ctrl(Key key) { return {key.code, key.shift, true, key.alt}; }
constexpr Key Alt(Key key) { return {key.code, key.shift, key.ctrl, true}; }
constexpr Key Ctrl(char32_t character) { return Ctrl(Key{character}); }
constexpr Key Alt(char32_t character) { return Alt(Key{character}); }

namespace keys {

inline constexpr Key Space{U' '};
inline constexpr Key Enter{Key::FirstNamed};
inline constexpr Key Escape{Key::FirstNamed + 1};
inline constexpr Key Tab{Key::FirstNamed + 2};
inline constexpr Key Backspace{Key::FirstNamed + 3};
inline constexpr Key Delete{Key::FirstNamed + 4};
inline constexpr Key Insert{Key::FirstNamed + 5};
inline constexpr Key Home{Key::FirstNamed + 6};
inline constexpr Key End{Key::FirstNamed + 7};
inline constexpr Key PageUp{Key::FirstNamed + 8};
inline constexpr Key PageDown{Key::FirstNamed + 9};
inline constexpr Key Up{Key::FirstNamed + 10};
inline constexpr Key Down{Key::FirstNamed + 11};
inline constexpr Key Left{Key::FirstNamed + 12};
inline constexpr Key Right{Key::FirstNamed + 13};

// The function keys F(1) to F(12).
constexpr Key F(int number) { return {static_cast<char32_t>(Right.code + static_cast<char32_t>(number))}; }

}  // namespace keys
}  // namespace kpt::kit
