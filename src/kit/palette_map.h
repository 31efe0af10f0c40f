#pragma once

#include "kit/palette.h"

namespace kpt::kit {

// The kinds of window that have colours of their own.
enum class Look { Normal, Message, Help };

// What is being painted, and in which state.
enum class Role {
  Window,
  Disabled,
  Title,
  InactiveTitle,
  Field,
  FocusedField,
  Selection,  // Selected text, the current entry of a list or menu, the focused button.
  Button,
  Menu,
  DisabledMenu,
  Progress,  // The filled part of a progress bar. The rest is a Field.
};

struct Ink {
  Colour text;
  Colour background;

  friend constexpr bool operator==(Ink, Ink) = default;
};

// A colour scheme. A default-constructed map is the kit's own, and another names only what differs.
struct PaletteMap {
  Ink window{Colour::Black, Colour::LightGray};
  Ink title{Colour::White, Colour::Blue};
  Ink field{Colour::Black, Colour::White};
  Ink focusedField{Colour::Black, Colour::LightCyan};
  Ink selection{Colour::White, Colour::Blue};
  Ink button{Colour::Blue, Colour::LightGray};
  Ink menu{Colour::Black, Colour::White};
  Colour disabledText = Colour::DarkGray;  // Must show on the background of windows and of menus.
  Ink message{Colour::Black, Colour::LightGray};
  Ink messageTitle{Colour::White, Colour::Red};
  Ink help{Colour::Black, Colour::White};
  Ink helpTitle{Colour::Black, Colour::LightGreen};

  Palette Find(Look look, Role role) const;

  friend constexpr bool operator==(const PaletteMap&, const PaletteMap&) = default;
};

inline constexpr Colour DefaultBackground = Colour::Cyan;

}  // namespace kpt::kit
