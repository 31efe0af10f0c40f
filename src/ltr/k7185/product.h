#pragma once

#include "frame/product.h"

namespace kpt::k7185 {

// The K7185 program, for the radios of the LTR line that hold channel blocks.
Product MakeProduct();

}  // namespace kpt::k7185
