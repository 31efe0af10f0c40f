#pragma once

#include "frame/product.h"

namespace kpt::k712x {

// The program for the K7120, the K7123 and the K7125.
Product MakeProduct();

}  // namespace kpt::k712x
