#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kit/key.h"

namespace kpt::kit {

// A text as it is shown, with the position of its hot key.
struct Caption {
  // The first letter or digit that follows a '~' or an '&' is the hot key. Any other '~' or '&' is shown.
  static Caption Parse(std::string_view marked);

  int Width() const { return static_cast<int>(text.size()); }
  // Whether the key is the hot key, in either case, bare or with Alt.
  bool Answers(Key key) const;

  std::u32string text;
  std::optional<int> hotKey;
};

}  // namespace kpt::kit
