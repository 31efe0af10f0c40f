// What the characters and control sequences that terminals send stand for.
#pragma once

#include <optional>
#include <string_view>

#include "kit/event.h"

namespace kpt::kit {

// Control characters are Enter, Tab, Backspace or Ctrl and a letter.
std::optional<Key> CharacterKey(char32_t code);

// `key` with the modifiers of `held` as well, in the form that Key prescribes.
Key WithModifiers(Key key, Key held);

// A sequence that began with Esc [ or Esc O: "1;5" and 'A' are Ctrl-Up, "<0;7;3" and 'M' a press of the mouse.
std::optional<Event> ControlSequenceEvent(std::string_view parameters, char finalByte);

// The older mouse report: one byte each for button, column and line.
std::optional<Event> ByteMouseEvent(std::string_view bytes);

}  // namespace kpt::kit
