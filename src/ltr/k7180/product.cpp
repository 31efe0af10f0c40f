/*
 * Describes the K7180 program to the frame: texts, database, pages, help and link. The database
 * joins the K7180's own fields to an item map taken from the K7185, and six of the eight pages are
 * the K7185's as they stand.
 */
#include "ltr/k7180/product.h"

#include "ltr/k7180/forms/forms.h"
#include "ltr/k7180/schema/schema.h"
#include "ltr/k7185/forms/forms.h"
#include "ltr/k7185/item_map.h"
#include "ltr/k7185/product.h"

namespace kpt::k7180 {
namespace {

constexpr std::string_view ProductText = "K7180";
constexpr Version Newest{2, 0};

}  // namespace

// BuildLineMapList is the map without items 14 and 15, because their channel blocks have no fields
// in this database.
Product MakeProduct() {
  return {
      .versionLine = "           ZEP7180 - Version 2.14",
      .purposeLine = "    Programming Software for K7180 Radios",
      .database = k7185::MakeDatabase(ProductText, BuildDatabaseFields(), k7185::BuildLineMapList(), Newest),
      .pages =
          {
              k7185::WN_LTR_SPECIFICATIONS(),
              k7185::WN_LTR_RADIO_DEPENDENT_DATA(),
              k7185::WN_LTR_SYSTEM_DEFINITIONS(),
              k7185::WN_LTR_SYSTEM_DATA(),
              WN_LTR_GROUP_DATA(),
              k7185::WN_LTR_TIMER_INFORMATION_1(),
              k7185::WN_LTR_TIMER_INFORMATION_2(),
              WN_LTR_CHANNEL_CALCULATOR(),
          },
      .finalValidation = {"System Data", "Group Data"},
      .helpTopics = 17,
      .link = {.longReply = LongReply::Refused},
  };
}

}  // namespace kpt::k7180
