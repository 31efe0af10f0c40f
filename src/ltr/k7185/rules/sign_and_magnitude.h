// The form that offsets take in the radio: two bytes, of which the top bit is the sign.
#pragma once

#include <cstdint>
#include <cstdlib>

namespace kpt::k7185 {

inline constexpr int SignBit = 0x8000;

inline std::int64_t ToSignAndMagnitude(std::int64_t count) { return std::abs(count) | (count < 0 ? SignBit : 0); }
constexpr int FromSignAndMagnitude(int bytes) { return (bytes & SignBit) != 0 ? SignBit - bytes : bytes; }

}  // namespace kpt::k7185
