#pragma once

#include "frame/product.h"

namespace kpt::k7180 {

// The K7180 program, for the radios of the LTR line that know only the fixed band plans.
Product MakeProduct();

}  // namespace kpt::k7180
