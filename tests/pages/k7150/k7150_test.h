#pragma once

#include <gtest/gtest.h>

#include "pages/k7150/fields.h"
#include "pages/k7150/product.h"
#include "support/database_bench.h"

namespace kpt::k7150 {

// A new K7150 database at the highest access level.
class K7150Test : public testing::Test, public DatabaseBench {
 protected:
  K7150Test() : DatabaseBench(MakeProduct().database) {}
};

}  // namespace kpt::k7150
