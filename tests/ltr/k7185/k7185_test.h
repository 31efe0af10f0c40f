#pragma once

#include "ltr/k7185/product.h"
#include "ltr/ltr_bench.h"

namespace kpt::k7185 {

// A new K7185 database for the 800 MHz band. Channel 1 of the usual block lies 4081 (0F F1) steps above the base.
class K7185Test : public testing::Test, public LtrBench {
 protected:
  K7185Test() : LtrBench(MakeProduct()) {}

  void SetUsualBlock() { SetBlock(0, 600, "851.0125", "806.0125"); }
};

}  // namespace kpt::k7185
