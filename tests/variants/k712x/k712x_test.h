#pragma once

#include <gmock/gmock.h>

#include "support/database_bench.h"
#include "variants/k712x/fields.h"
#include "variants/k712x/product.h"

namespace kpt::k712x {

// A new K712X database at the highest access level.
class K712XTest : public testing::Test, public DatabaseBench {
 protected:
  K712XTest() : DatabaseBench(MakeProduct().database) {}

  // Reads a radio that holds the present data in that version's layout, except for the given items.
  void Read(const std::string& model, Version version, const Items& items = {}) {
    Type(radioModel, model);
    RI_LIST image;
    for (const RI_ITEM& item : database.GetMap().PackAll(version)) {
      if (item.GetSize() > 0 && !items.contains(item.GetNumber())) image.FindOrAdd(item.GetNumber()) = item;
    }
    for (const auto& [number, hex] : items) image.FindOrAdd(number).Overwrite(FromHex(hex));
    EXPECT_EQ(database.Take({model, version.ToText()}, image, Operation::Read), Database::Outcome::Taken);
    EXPECT_EQ(TakeMessages(), "");
  }
};

}  // namespace kpt::k712x
