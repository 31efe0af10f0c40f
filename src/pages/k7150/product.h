#pragma once

#include "frame/product.h"

namespace kpt::k7150 {

inline constexpr std::string_view ProductText = "K7150";

// The K7150 program, release 2.73.
Product MakeProduct();

}  // namespace kpt::k7150
