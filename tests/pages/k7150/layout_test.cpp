/*
 * Runs the layout check on each page of the product against the database schema and names a faulty
 * page by its title.
 */
#include <gmock/gmock.h>

#include "pages/k7150/product.h"
#include "support/page_layout.h"

namespace kpt::k7150 {
namespace {

TEST(Layout, EveryPageFitsASmallTerminal) {
  const Product product = MakeProduct();
  for (const PageForm& form : product.pages) {
    EXPECT_THAT(test::FindLayoutFaults(product.database.schema, form), testing::IsEmpty()) << form.title;
  }
}

}  // namespace
}  // namespace kpt::k7150
