/*
 * Gives the tests of release 2.11 a fixture on a new database, with helpers that set several
 * numbers or read several texts of one row.
 */
#pragma once

#include <gmock/gmock.h>

#include "releases/2.11/fields.h"
#include "releases/2.11/product.h"
#include "support/database_bench.h"

namespace kpt::r211 {

// A new database of release 2.11.
class R211Test : public testing::Test, public DatabaseBench {
 protected:
  R211Test() : DatabaseBench(MakeProduct().database) {}

  void SetNumbers(std::initializer_list<std::pair<NumberId, std::int32_t>> numbers, int row = 0) {
    for (const auto& [field, value] : numbers) db[field].SetValue(value, row);
  }

  // Parted by blanks.
  std::string Texts(std::initializer_list<FieldId> fields, int row = 0) {
    std::string texts;
    // The blank depends on what is gathered so far: "5" and "" give "5 ", but "" and "5" give "5".
    for (const FieldId field : fields) texts += (texts.empty() ? "" : " ") + db[field].GetText(row);
    return texts;
  }
};

}  // namespace kpt::r211
