/*
 * Spells key and mouse events as short text, so that tests can compare what was decoded with plain
 * strings.
 */
#pragma once

#include <array>
#include <string>

#include "kit/event.h"
#include "kit/unicode.h"
#include "platform/text.h"

namespace kpt::test {

// Keys are named as tmux names them.
inline std::string NameOf(kit::Key key) {
  // The order must follow the key codes from Key::FirstNamed on. Codes past these 14 names are
  // function keys: index 14 gives F1.
  constexpr std::array Named{"Enter", "Escape", "Tab",   "BSpace", "DC",   "IC",   "Home",
                             "End",   "PPage",  "NPage", "Up",     "Down", "Left", "Right"};
  const std::string modifiers = Format("%s%s%s", key.ctrl ? "C-" : "", key.alt ? "M-" : "", key.shift ? "S-" : "");
  if (key.code < kit::Key::FirstNamed) return modifiers + kit::ToUtf8({&key.code, 1});
  const std::size_t index = key.code - kit::Key::FirstNamed;
  return modifiers + (index < Named.size() ? Named[index] : Format("F%zu", index - Named.size() + 1));
}

inline std::string NameOf(const kit::Event& event) {
  // Indexed by the value of Mouse::Action, so the order must match that enumeration.
  constexpr std::array Actions{"press", "drag", "release", "wheel-up", "wheel-down"};
  if (event.code == kit::ev::Key) return NameOf(event.key);
  const kit::Mouse& mouse = event.mouse;
  return Format("%s@%d,%d", Actions[static_cast<int>(mouse.action)], mouse.position.x, mouse.position.y);
}

}  // namespace kpt::test
