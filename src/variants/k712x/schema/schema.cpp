#include "variants/k712x/schema/schema.h"

#include "pages/k7150/rules/external_call_facility.h"
#include "pages/k7150/rules/rule_traits.h"
#include "pages/k7150/schema/schema.h"
#include "variants/k712x/fields.h"
#include "variants/k712x/rules/numbering.h"
#include "variants/k712x/rules/preset_calls.h"
#include "variants/k712x/rules/radio_model.h"
#include "variants/k712x/rules/unit_pages.h"
#include "variants/k712x/schema/radio_types.h"

namespace kpt::k712x {
namespace {

constexpr ChoiceValue RadioModelValues[] = {{"Not Set", 0}, {"K7120", 1}, {"K7123", 2}, {"K7125", 3}};
constexpr ChoiceValue RadioTypeValues[] = {
    {"K712X-0XX (500-530 MHz)", 32}, {"K712X-1XX (220-270 MHz)", 33}, {"K712X-2XX ( 66- 88 MHz)", 34},
    {"K712X-3XX (136-174 MHz)", 35}, {"K712X-4XX (175-235 MHz)", 36}, {"K712X-5XX (400-470 MHz)", 37},
    {"K712X-6XX (450-520 MHz)", 38}, {"K712X-7XX (330-366 MHz)", 39}, {"K712X-8XX (800-870 MHz)", 40},
    {"K712X-826 (800-870 MHz)", 42}, {"K712X-9XX (360-410 MHz)", 41},
};
constexpr ChoiceValue ConfigurationValues[] = {{"Not Set", 0}, {"K7120", 10}, {"K7120D", 11}, {"K7123", 12},
                                               {"K7123D", 13}, {"K7125", 14}, {"K7125D", 15}};
constexpr ChoiceValue FcnButtonFcnValues[] = {{"Auxiliary Output", 0}, {"External Alert", 1}, {"Preset Call", 2},
                                              {"Disabled", 3},         {"Toggles Net", 4},    {"User Entry Status", 5}};

constexpr ModelGate LongCounts{.k7120 = From({1, 10}), .others = From({3, 2})};

RuleTraits MakeTraits() {
  return {
      .radioTypes = RadioTypes,
      .lastCertainRadioType = 42,
      .hasLongCounts = [](FI_LIST& db) { return LongCounts.IsOpen(db); },
      .fullBlockRecords = From({5, 0}),
      .schemeLocksOwnAnnNumber = false,
      .separateEconomySwitches = {5, 1},
  };
}

void AddOwnFields(SchemaRows& rows) {
  rows.InsertBefore(radioType,
                    {Choice(radioModel, {.width = 18, .values = RadioModelValues, .changed = RadioModelChanged})});
  const SchemaRows presets = {
      Number(maxNumOfStr, {.initial = 0, .min = 0, .max = MostPresets}),
      Text(accessRange, {.length = 7, .initial = " 0 - 19"}),
      Table(presetCallStrings, {.rows = {.initial = 0, .min = 0, .max = MostPresets}}),
      Number(presetCallStrings_accessNum, {.initial = PresetCallStringsAccessNumDefault,
                                           .min = 0,
                                           .max = PresetCallStringsAccessNumMax,
                                           .changed = PresetCallStringsAccessNumChanged}),
      Text(presetCallStrings_callStr, {.length = 31, .check = PresetCallStringsCallStrCheck}),
  };
  rows.InsertAfter(despButtonCallStr, presets);
}

void RemoveK7150Fields(SchemaRows& rows) {
  for (const auto fieldsOfPage :
       {StatusLabelsFields, DiallingFacilitiesFields, LookupTableFields, AnnInterfleetPartiesFields}) {
    for (const SchemaRow& row : fieldsOfPage()) rows.Remove({row.field});
  }
  rows.Remove({networkName,
               ownGpAdr_userProgrammable,
               despatcherButtonLongPressOperation,
               userGroupSelect,
               presetNum,
               presetNum_num,
               presetNum_label,
               presetNum_callStr,
               ecrCallClear,
               muteRxAudioSOSCalls,
               toneOnStatusCalls,
               alertOnStatusCalls,
               pwrUpMsg,
               radioMessageLanguage,
               dtmfTones,
               dtmfDialingTimeoutDuration,
               suppressAllSoundTones,
               singlePressPTTCall,
               shortDataMessage,
               SDMDespCallStr,
               siteSelectAndResumingHunt});
}

void SetValuesAndBounds(Schema& schema) {
  schema[radioType].values = RadioTypeValues;
  schema[radioType].initial = "K712X-3XX (136-174 MHz)";
  schema[configuration].values = ConfigurationValues;
  schema[ownGpAdr].rows.max = 4;
  schema[radioIsADesp].values = EnabledDisabled;
  schema[radioIsADesp].initial = "Disabled";
  schema[callQueuing].initial = "None";
  schema[convChan].rows.max = 4;
  schema[convChan_accessNum].max = 104;
  schema[sosCallTimeLimit].min = 10;
  schema[fcnButtonFcn].values = FcnButtonFcnValues;
  schema[multipleRegistration].initial = "Enabled";
}

void BindRules(Schema& schema) {
  schema[ANNownIndNum].check = ANNownIndNumCheck;
  schema[ownGpAdr_ANN].check = OwnGpAdrANNCheck;
  schema[sosCallTimeLimit].changed = CheckSosCallTimeLimit;
  schema[extAlert].changed = ExtAlertChanged;
  schema[alertOnAllCalls].changed = AlertOnAllCallsChanged;
  schema[fcnButtonFcn].changed = FcnButtonFcnChanged;
  schema[highIndNumInFt].min = HighIndNumInFtMin;
  schema[highIndNumInFt].max = HighIndNumInFtMax;
  schema[highGpNumInFt].min = HighGpNumInFtMin;
  schema[highGpNumInFt].max = HighGpNumInFtMax;
  schema[highGpNumInFt].changed = HighGpNumInFtChanged;
}

void SetWidths(Schema& schema) {
  const struct {
    int width;
    std::vector<ChoiceId> fields;
  } widths[] = {
      {3, {ctrlCat, bitsPerCharPortB, numStopBitsPortB}},
      {5, {waitACK, npdLeadInTone, npdLeadOutTone}},
      {6, {baudRate_PortA, baudRate_PortB}},
      {7, {convChan_txPower}},
      {9, {econBckltng, normBckltngLevel, toneSet, defToneLvl}},
      {10, {parityPortB, handshakingModePortB, ntType}},
      {11, {fcnButtonOpn}},
      {15, {radioIsADesp, callQueuing, hookswitchMon, txInhibitOnBusy, accessConvenchannel, sosCalls}},
      {15, {econTimeoutWithIgnOnEnabled, econTimeoutWithIgnOffEnabled, callbackFclty, keypressConfTones}},
      {15, {incomingCallSetupTone, testModeOnPwrUp, pttInitCall, handsFree, UIMType, statusSDMIncomingCallTone}},
      {15, {nonPrescribedData, foacsu, callTimeCountup, ignoreTSCCallTimeLimit}},
      {15, {norvOptimisedHunting, revalHunt, compHunt, voteNowAdviceEnabled}},
      {16, {annNumModel}},
      {30, {fcnButtonFcn}},
  };
  for (const auto& [width, fields] : widths) {
    for (const ChoiceId field : fields) schema[field].width = width;
  }
}

}  // namespace

Schema BuildDatabaseFields() {
  Schema schema = k7150::BuildDatabaseFields();
  schema.traits = MakeTraits();
  schema.afterDefaults.emplace_back(ApplyModelSettings);
  AddOwnFields(schema.rows);
  RemoveK7150Fields(schema.rows);
  schema.rows.MoveAfter(handsFree, resetAfterError);
  SetValuesAndBounds(schema);
  BindRules(schema);
  SetWidths(schema);
  return schema;
}

}  // namespace kpt::k712x
