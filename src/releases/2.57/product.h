#pragma once

#include "frame/product.h"

namespace kpt::r257 {

// The K7150 program, release 2.57.
Product MakeProduct();

}  // namespace kpt::r257
