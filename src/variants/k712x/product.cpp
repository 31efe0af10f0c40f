#include "variants/k712x/product.h"

#include "pages/k7150/forms/forms.h"
#include "variants/k712x/fields.h"
#include "variants/k712x/forms/forms.h"
#include "variants/k712x/item_map.h"
#include "variants/k712x/rules/model_check.h"
#include "variants/k712x/schema/schema.h"

namespace kpt::k712x {
namespace {

DatabaseDefinition MakeDatabase() {
  const Schema schema = BuildDatabaseFields();
  return {
      .schema = schema,
      .map = BuildMapList(schema),
      .newest = Newest,
      .check = CheckRadioModel,
      .productText = GetModelHeaderText,
      .countDatabases = CountDatabases,
      .databaseField = databaseToProgramField,
      .keptOnRead = {radioModel, databaseToProgramField, databaseToProgram},
  };
}

}  // namespace

Product MakeProduct() {
  Product product{
      .versionLine = "           ZEP712X - Version 1.50",
      .purposeLine = "    Programming Software for K712X Radios",
      .database = MakeDatabase(),
      .pages =
          {
              WN_SPECIFICATIONS(),
              WN_UNIT_IDENTITY(),
              WN_UNIT_ACQUISITION_DATA(),
              WN_UNIT_PRESET_CALLS(),
              WN_UNIT_CONVENTIONAL_CHANNELS(),
              WN_UNIT_ECONOMISER(),
              WN_UNIT_EXTERNAL_CALL_FACILITY_WITHOUT_CALL_CLEAR(),
              WN_UNIT_ALERT_PARAMETERS(),
              WN_UNIT_MISCELLANEOUS_CONTROLS(),
              WN_UNIT_DIAGNOSTICS(),
              WN_UNIT_UIM_SETUP(),
              WN_UNIT_DATA_PARAMETERS(),
              WN_OWN_FLEET_IDENTITY(),
              WN_OWN_FLEET_PARAMETERS(),
              WN_NETWORK_IDENTITY(),
              WN_NETWORK_PARAMETERS(),
              WN_NETWORK_HUNT_PARAMETERS_WITHOUT_SITE_SELECT(),
              WN_NETWORK_TRUNKED_CHANNEL_BLOCKS(),
          },
      .finalValidation =
          {
              "Unit - Identity",
              "Unit - Acquisition Data",
              "Unit - Conventional Channels",
              "Unit - Economiser",
              "Unit - UIM Setup",
              "Unit - Data Parameters",
              "Own Fleet Identity",
              "Own Fleet Parameters",
              "Network - Identity",
              "Network - Parameters",
              "Network - Hunt Parameters",
              "Network - Trunked Channel Blocks",
          },
      .helpTopics = 202,
      .lowMemory = 100000,
      .link = {.bufferSize = 2048, .replySize = 2048, .longReply = LongReply::Refused},
  };
  NumberHelpTopics(product);
  return product;
}

}  // namespace kpt::k712x
