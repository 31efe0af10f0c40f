/*
 * Assembles the product for release 2.11 by taking release 2.73's and overwriting what differs:
 * texts, layouts, link limits, database, pages and final checks. What is not assigned here stays
 * as release 2.73 has it.
 */
#include "releases/2.11/product.h"

#include "pages/k7150/product.h"
#include "releases/2.11/fields.h"
#include "releases/2.11/forms/forms.h"
#include "releases/2.11/item_map.h"
#include "releases/2.11/schema/schema.h"

namespace kpt::r211 {
namespace {

// Handed to the database with the map, whose layout holds up to this version.
constexpr Version Newest{3, 20};

// Members left out of these initializers keep their defaults, not release 2.73's values, because
// the whole structure is assigned below.
constexpr DialogLayouts Layouts{
    .messageBox = {.ok = {.left = 10, .width = 10}, .cancel = {.left = 22, .width = 10}},
    .yesNo = {.window = {20, 8, 40, 6}, .question = {2, 1, 32}, .yes = {8, 3, 10}, .no = {22, 3, 10}},
    .password = {.prompt = {2, 0, 16}},
    .file = {.name = {12, 1, 34}, .directory = {13, 2, 34}},
    .exit = {.ok = {4, 3, 10}, .cancel = {16, 3, 10}},
    .colourManager = {.ok = {56, 2, 10},
                      .cancel = {56, 4, 10},
                      .exit = {56, 6, 10},
                      .sample = {1, 1, 50, 12},
                      .selectable = {8, 1, 11},
                      .nonSelectable = {20, 1, 16},
                      .click = {38, 1, 9},
                      .longestText = 16},
    .radio = {.progressBar = {2, 4, 55}, .portNumber = {22, 7, 4}, .button = {40, 7, 10}},
    .printItem = " &Print ",
};

std::vector<PageForm> MakePages() {
  return {
      WN_SPECIFICATIONS(),
      WN_UNIT_IDENTITY(),
      WN_UNIT_ACQUISITION_DATA(),
      WN_UNIT_PRESET_CALLS(),
      WN_UNIT_STATUS_LABELS(),
      WN_UNIT_CONVENTIONAL_CHANNELS(),
      WN_UNIT_ECONOMISER(),
      WN_UNIT_EXTERNAL_CALL_FACILITY(),
      WN_UNIT_EXTERNAL_ALERT(),
      WN_UNIT_DIALLING_FACILITIES(),
      WN_UNIT_MISCELLANEOUS_CONTROLS(),
      WN_UNIT_UIM_SETUP(),
      WN_UNIT_DATA_PARAMETERS(),
      WN_UNIT_LOOKUP_TABLE(),
      WN_OWN_FLEET_IDENTITY(),
      WN_OWN_FLEET_PARAMETERS(),
      WN_NETWORK_IDENTITY(),
      WN_NETWORK_PARAMETERS(),
      WN_NETWORK_HUNT_PARAMETERS(),
      WN_NETWORK_TRUNKED_CHANNEL_BLOCKS(),
      WN_NETWORK_ANN_INTERFLEET_PARTIES(),
  };
}

}  // namespace

Product MakeProduct() {
  Product product = k7150::MakeProduct();
  product.versionLine = "           ZEP7150 -  Version 2.11";
  product.helpTopics = 203;
  product.layouts = Layouts;
  // The buffer also holds a NUL behind the reply.
  product.link.replySize = product.link.bufferSize - 1;
  product.link.longReply = LongReply::Refused;

  // This replaces the whole database, so the two settings after it must follow it.
  // databaseToProgram is this release's number field, which hides release 2.73's handle of that
  // name.
  product.database = k7150::MakeDatabase(BuildDatabaseFields(), BuildMapList(), Newest);
  product.database.databaseField = databaseToProgram;
  product.database.keptOnRead = {databaseToProgram};

  product.pages = MakePages();
  // Both pages stay in the list above and lose only their final validation; the titles must match
  // exactly, since erasing a title that is not there does nothing.
  std::erase(product.finalValidation, "Specifications");
  std::erase(product.finalValidation, "Unit - UIM Setup");
  return product;
}

}  // namespace kpt::r211
