#pragma once

#include "frame/product.h"

namespace kpt::r211 {

// The K7150 program, release 2.11.
Product MakeProduct();

}  // namespace kpt::r211
