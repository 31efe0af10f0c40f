/*
 * Assembles the K7185 program as one value: its banner, its pages in order, and a database
 * definition made from the field schema, the item map and the newest version. MakeProduct feeds
 * its own constants to MakeDatabase, which ties the version check to the same product text and
 * newest version that the definition carries.
 */
#include "ltr/k7185/product.h"

#include <utility>

#include "ltr/k7185/forms/forms.h"
#include "ltr/k7185/item_map.h"
#include "ltr/k7185/rules/versions.h"
#include "ltr/k7185/schema/schema.h"

namespace kpt::k7185 {
namespace {

constexpr std::string_view ProductText = "K7185";
constexpr Version Newest{2, 1};

}  // namespace

// The closure keeps productText as a view and makes a string of it at each call, so the characters
// must outlive the definition, as those of a literal do.
DatabaseDefinition MakeDatabase(std::string_view productText, Schema schema, ItemMap map, Version newest) {
  return {
      .schema = std::move(schema),
      .map = std::move(map),
      .newest = newest,
      .check = CheckProductVersion(productText, KnownVersions(newest)),
      .productText = [productText](FI_LIST& /*db*/) { return std::string(productText); },
  };
}

Product MakeProduct() {
  return {
      .versionLine = "           ZEP7185 - Version 2230V211",
      .purposeLine = "    Programming Software for K7185 Radios",
      .database = MakeDatabase(ProductText, BuildDatabaseFields(), BuildMapList(), Newest),
      .pages =
          {
              WN_LTR_SPECIFICATIONS(),
              WN_LTR_RADIO_DEPENDENT_DATA(),
              WN_LTR_SYSTEM_DEFINITIONS(),
              WN_LTR_SYSTEM_DATA(),
              WN_LTR_GROUP_DATA(),
              WN_LTR_TIMER_INFORMATION_1(),
              WN_LTR_TIMER_INFORMATION_2(),
              WN_LTR_CHANNEL_BLOCK_DEFINITIONS(),
          },
      .finalValidation = {"System Data", "Group Data", "Channel Block Definitions"},
      .helpTopics = 18,
      .link = {.longReply = LongReply::Refused},
  };
}

}  // namespace kpt::k7185
