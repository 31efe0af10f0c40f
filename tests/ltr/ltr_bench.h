#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frame/product.h"
#include "ltr/k7185/fields.h"
#include "support/database_bench.h"

namespace kpt::k7185 {

// A new database of one of the line's programs, with the steps of which most cases are made.
class LtrBench : public DatabaseBench {
 public:
  explicit LtrBench(const Product& tested) : DatabaseBench(tested.database), product(tested) {}

  // Makes the entries one after another. All must be accepted.
  void Fill(std::initializer_list<std::pair<FieldId, std::string>> entries, int row = 0);
  void SetBlock(int row, int lastChannel, const std::string& rx, const std::string& tx);
  // Gives the radio these systems, in this order, and leaves the first one current.
  void ListSystems(const std::vector<int>& numbers);

  // These give the message of the first fault.
  std::string Validate(std::string_view title);
  std::string ValidateForFinal();

  Items Image(Version version);
  Items Image() { return Image(product.database.newest); }
  // Reads a radio that holds just these items, and tells whether it was taken.
  bool Read(const Items& items, Version version);
  bool Read(const Items& items) { return Read(items, product.database.newest); }

  const Product product;
};

}  // namespace kpt::k7185
