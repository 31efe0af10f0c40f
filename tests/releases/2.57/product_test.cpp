/*
 * Holds the description of release 2.57 against fixed figures: how many fields of each kind its
 * schema has, and where chosen fields stand on their pages. It builds the product alone and needs
 * neither a database with values nor a radio.
 */
#include "releases/2.57/product.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "releases/2.57/fields.h"

namespace kpt::r257 {
namespace {

TEST(Release257, HasItsOwnCountOfEachKindOfField) {
  const SchemaRows rows = MakeProduct().database.schema.rows;
  // Counts by the kind member of the rows. A field added to the schema or moved to another kind
  // changes a figure below.
  const auto count = [&](FieldKind kind) { return std::ranges::count(rows, kind, &SchemaRow::kind); };
  EXPECT_EQ(count(FieldKind::Enum), 85);
  EXPECT_EQ(count(FieldKind::Button), 12);
  EXPECT_EQ(count(FieldKind::String), 19);
  EXPECT_EQ(count(FieldKind::Integer), 116);
  EXPECT_EQ(count(FieldKind::Table), 13);
}

TEST(Release257, RowsHaveTheirOwnLinesAndHelpTopics) {
  // The line and the help topic are checked together, since a row can move without its topic
  // changing, or the reverse.
  const struct {
    std::string_view page;
    FieldId field;
    int line;
    int help;
  } cases[] = {
      {"Specifications", cbsn, 3, 232},
      {"Specifications", handsFreeInterface, 12, 91},
      {"Specifications", signallingInterface, 15, 94},
      {"Unit - Identity", numRngForGpCallsHighVal, 10, 21},
      {"Unit - Identity", ctrlCat, 12, 17},
      {"Unit - External Call Facility", sosRxTime, 9, 45},
      {"Unit - Miscellaneous Controls", callbackFclty, 6, 83},
      {"Unit - Miscellaneous Controls", dtmfDialingTimeoutDuration, 19, 231},
      {"Own Fleet Parameters", tu, 12, 152},
      {"Network - Hunt Parameters", voteNowAdviceMargin, 9, 208},
  };
  Product product = MakeProduct();
  for (const auto& [page, field, line, help] : cases) {
    EXPECT_EQ(product.PageOf(page).RowOf(field).line, line) << field.identifier;
    EXPECT_EQ(product.PageOf(page).RowOf(field).help, help) << field.identifier;
  }
}

}  // namespace
}  // namespace kpt::r257
