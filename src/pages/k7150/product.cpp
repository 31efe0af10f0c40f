#include "pages/k7150/product.h"

#include <utility>

#include "pages/k7150/fields.h"
#include "pages/k7150/forms/forms.h"
#include "pages/k7150/item_map.h"
#include "pages/k7150/schema/schema.h"

namespace kpt::k7150 {
namespace {

constexpr Version Newest{5, 4};

int CountDatabases(const Identity& identity) { return Version::Parse(identity.version) >= Version{3, 0} ? 2 : 0; }

}  // namespace

DatabaseDefinition MakeDatabase(Schema schema, ItemMap map, Version newest) {
  return {
      .schema = std::move(schema),
      .map = std::move(map),
      .newest = newest,
      .check = CheckProductVersion(ProductText, UpTo(newest)),
      .productText = [](FI_LIST& /*db*/) { return std::string(ProductText); },
      .countDatabases = CountDatabases,
      .databaseField = databaseToProgramField,
      .keptOnRead = {databaseToProgramField, databaseToProgram},
  };
}

Product MakeProduct() {
  return {
      .versionLine = "      Customer ZEP7150 - Version 2.73",
      .purposeLine = "    Programming Software for K7150 Radios",
      .database = MakeDatabase(BuildDatabaseFields(), BuildMapList(), Newest),
      .pages =
          {
              WN_SPECIFICATIONS(),
              WN_UNIT_IDENTITY(),
              WN_UNIT_ACQUISITION_DATA(),
              WN_UNIT_PRESET_CALLS(),
              WN_UNIT_STATUS_LABELS(),
              WN_UNIT_CONVENTIONAL_CHANNELS(),
              WN_UNIT_ECONOMISER(),
              WN_UNIT_EXTERNAL_CALL_FACILITY(),
              WN_UNIT_ALERT_PARAMETERS(),
              WN_UNIT_DIALLING_FACILITIES(),
              WN_UNIT_MISCELLANEOUS_CONTROLS(),
              WN_UNIT_UIM_SETUP(),
              WN_UNIT_DATA_PARAMETERS(),
              WN_UNIT_LOOKUP_TABLE(),
              WN_UNIT_DIAGNOSTICS(),
              WN_OWN_FLEET_IDENTITY(),
              WN_OWN_FLEET_PARAMETERS(),
              WN_NETWORK_IDENTITY(),
              WN_NETWORK_PARAMETERS(),
              WN_NETWORK_HUNT_PARAMETERS(),
              WN_NETWORK_TRUNKED_CHANNEL_BLOCKS(),
              WN_NETWORK_ANN_INTERFLEET_PARTIES(),
          },
      .finalValidation =
          {
              "Specifications",
              "Unit - Identity",
              "Unit - Acquisition Data",
              "Unit - Status Labels",
              "Unit - Conventional Channels",
              "Unit - Economiser",
              "Unit - UIM Setup",
              "Unit - Lookup Table for 5 Digit Interfleet Calls",
              "Own Fleet Identity",
              "Own Fleet Parameters",
              "Network - Identity",
              "Network - Parameters",
              "Network - Hunt Parameters",
              "Network - Trunked Channel Blocks",
              "Network - ANN Interfleet Party Definitions",
          },
      .helpTopics = 247,
  };
}

}  // namespace kpt::k7150
