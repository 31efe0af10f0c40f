#include "releases/2.57/product.h"

#include "pages/k7150/forms/forms.h"
#include "pages/k7150/product.h"
#include "releases/2.57/forms/forms.h"
#include "releases/2.57/item_map.h"
#include "releases/2.57/schema/schema.h"

namespace kpt::r257 {
namespace {

constexpr Version Newest{5, 1};

}  // namespace

Product MakeProduct() {
  Product product = k7150::MakeProduct();
  product.versionLine = "           ZEP7150 - Version 2.57";
  product.helpTopics = 237;
  product.link.longReply = LongReply::Refused;

  product.database = k7150::MakeDatabase(BuildDatabaseFields(), BuildMapList(), Newest);

  for (const auto makePage : {WN_SPECIFICATIONS, WN_UNIT_IDENTITY,
                              k7150::WN_UNIT_EXTERNAL_CALL_FACILITY_WITHOUT_CALL_CLEAR, WN_UNIT_MISCELLANEOUS_CONTROLS,
                              WN_UNIT_DATA_PARAMETERS, k7150::WN_NETWORK_HUNT_PARAMETERS_WITHOUT_SITE_SELECT}) {
    const PageForm page = makePage();
    product.PageOf(page.title) = page;
  }
  NumberHelpTopics(product);
  return product;
}

}  // namespace kpt::r257
