#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kpt {

// How a stored whole number is shown: divided by ten to the power of `exponent`, with `decimals` places.
struct Scale {
  int exponent = 0;
  int decimals = 0;

  // Exact, with halves rounded away from zero. Reading stops at the first character that fits no number, and a
  // magnitude beyond 18 digits saturates.
  std::int64_t ToScaled(std::string_view text) const;
  std::string ToText(std::int64_t scaled) const;
  std::int64_t WholePart(std::int64_t scaled) const;
};

inline constexpr Scale Megahertz{.exponent = 6, .decimals = 5};
inline constexpr Scale Kilohertz{.exponent = 3, .decimals = 2};

}  // namespace kpt
