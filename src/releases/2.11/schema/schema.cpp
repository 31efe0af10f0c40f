#include "releases/2.11/schema/schema.h"

#include "pages/k7150/rules/external_call_facility.h"
#include "pages/k7150/rules/network_identity.h"
#include "pages/k7150/rules/rule_traits.h"
#include "pages/k7150/rules/unit_identity.h"
#include "pages/k7150/schema/schema.h"
#include "releases/2.11/fields.h"
#include "releases/2.11/rules/specifications.h"
#include "releases/2.11/rules/unit_identity.h"
#include "releases/2.11/schema/radio_types.h"

namespace kpt::r211 {
namespace {

constexpr ChoiceValue OptBrdTypeValues[] = {
    {"No Board Fitted", 0}, {"Handsfree Interface", 1}, {"CCI/Line Interface", 2}, {"Signalling Interface", 3}};
constexpr ChoiceValue RadioMessageLanguageValues[] = {{"English", 0}, {"German", 1}, {"French", 2}};
constexpr ChoiceValue ParityValues[] = {{"Even", 1}, {"Odd", 2}, {"None", 0}};
constexpr ChoiceValue HandshakingModeValues[] = {{"Hardware", 2}, {"Software", 1}, {"None", 0}};

constexpr TextId GroupAnnFields[] = {ANNownGpNumOne, ANNownGpNumTwo, ANNownGpNumThree, ANNownGpNumFour};

void EditSpecifications(Schema& schema) {
  schema.rows.Replace({
      Choice(radioType, {.width = 21, .values = RadioTypeValues, .initial = "K7150-3XX(136-174MHz)"}),
      Number(databaseToProgram, {.initial = 1, .min = 1, .max = 2}),
  });
  schema[cbsn].length = 8;
  schema[configuration].width = 7;
  schema.rows.InsertAfter(
      chassisSrlNum, {Choice(optBrdType, {.width = 22, .values = OptBrdTypeValues, .changed = OptBrdTypeChanged})});
  schema.rows.Remove({handsfreeInterface, map27Interface, lineInterface, signallingInterface, scrambleInterface,
                      databaseToProgramField});
}

void EditUnitIdentity(Schema& schema) {
  schema[ownGpAdr].rows = {.initial = GroupCount, .min = GroupCount, .max = GroupCount};
  for (const TextId field : GroupAnnFields) {
    schema.rows.InsertBefore(ownGpAdr_ANN,
                             {Text(field, {.length = 8, .initial = "0", .check = CheckAnnGroupNumberField(field)})});
  }
  schema[ANNownGpNumOne].changed = OwnGpAdrANNChanged;
  schema[radioIsADesp] = {.width = 13, .values = EnabledDisabled, .initial = "Disabled"};
  schema.rows.InsertAfter(radioIsADesp, {Number(qSize, {.initial = 20, .min = 1, .max = 20})});
  schema.rows.Remove({ownGpAdr_ANN, ownGpAdr_userProgrammable, callQueuing, despatcherQueueRequests,
                      despatcherButtonLongPressOperation, userGroupSelect});
}

void EditUnitOptions(Schema& schema) {
  schema[sosCallTimeLimit] = {.initial = 120, .min = 10, .max = 120, .changed = CheckSosCallTimeLimit};
  schema.rows.Remove({accessConvenchannel, ecrCallClear, muteRxAudioSOSCalls, resetAfterError});

  for (const ChoiceId field : {extAlert, alertOnAllCalls, alertOnEmergCalls, alertOnSpeechCalls, alertOnDataCalls,
                               alertOnIncludeCalls, alertOnStatusCalls, alertOnGroupCalls, alertOnIndCalls}) {
    schema[field].width = 13;
  }
  schema[cadence].width = 10;
  schema.rows.Remove({toneOnEmergencyCalls, toneOnSpeechCalls, toneOnDataCalls, toneOnGroupCalls, toneOnIndividualCalls,
                      toneOnIncludeCalls, toneOnStatusCalls});

  schema.rows.InsertAfter(divertThirdPartyCalls,
                          {Choice(qIncomingCalls, {.width = 13, .values = EnabledDisabledInverted})});

  schema[fcnButtonFcn].width = 15;
  schema[fcnButtonOpn].width = 9;
  schema[radioMessageLanguage].values = RadioMessageLanguageValues;
  schema.rows.Remove({incomingCallSetupTone, handsFree, dtmfTones, dtmfDialingTimeoutDuration, suppressAllSoundTones,
                      singlePressPTTCall});
}

// Port A has all the settings that port B has.
void EditUimSetup(Schema& schema) {
  schema[baudRate_PortB].initial = "1200";
  schema[baudRate_PortA] = schema[baudRate_PortB];
  schema[parityPortB] = {.width = 8, .values = ParityValues, .initial = "None"};
  schema[handshakingModePortB] = {.width = 8, .values = HandshakingModeValues, .initial = "None"};
  schema.rows.InsertBefore(bitsPerCharPortB, {Choice(bitsPerCharPortA, schema[bitsPerCharPortB])});
  schema.rows.InsertBefore(numStopBitsPortB, {Choice(numStopBitsPortA, schema[numStopBitsPortB])});
  schema.rows.InsertBefore(parityPortB, {Choice(parityPortA, schema[parityPortB])});
  schema.rows.InsertBefore(handshakingModePortB, {Choice(handshakingModePortA, schema[handshakingModePortB])});
  schema.rows.Remove({UIMType});
}

void EditDataParameters(Schema& schema) {
  schema.rows.InsertAfter(numOfVDPRetries, {Number(vDPVersionNum, {.initial = 1, .min = 1, .max = 32767})});
  schema[waitACK].initial = "2";
  schema[await] = schema[bwait] = {.initial = 3, .min = 1, .max = 5};
  schema[npdLeadInTone].initial = "0";
  schema.rows.Remove({statusSDMIncomingCallTone, SDMDespCallStr, npdLeadOutTone});
}

void EditFleetAndNetwork(Schema& schema) {
  schema[diallingScheme].width = 18;
  schema[defEmergCallTimeLimit].initial = 60;
  schema[ntType].changed = nullptr;
  schema.rows.Replace({Number(ntIdentCode, {.initial = 1, .min = 0, .max = NtIdentCodeNetopidMax})});
  schema[numPresselOffMsg].min = 1;
  schema[revalSmplIntvlMin].initial = 0;
  schema[revalSmplIntvlSec].initial = 10;
  schema.rows.Remove({ignoreTSCCallTimeLimit, ntIdentCode_netopid, multipleRegistration, transmitSlotTiming,
                      norvOptimisedHunting, th, ns, lm1, lm2, lm3, siteSelectAndResumingHunt, barAccess, barFrequency});
}

}  // namespace

Schema BuildDatabaseFields() {
  Schema schema{
      .rows = k7150::BuildDatabaseFields().rows,
      .afterDefaults = {EnablePagesOfBoard},
      .traits = RuleTraits{.radioTypes = RadioTypes,
                           .fullBlockRecords = std::nullopt,
                           .earlyChannelRecords = true,
                           .txOffFineRaster = "ERROR! TX FREQUENCY must be a multiple of 5 or 6.25 KHz.",
                           .groupAnnFields = GroupAnnFields,
                           .disabledTimeoutIsShortest = true},
      .unknownCode = UnknownCode::KeepsValue,
      .manners = {.comboPadding = 2,
                  .heapWarning = "Error! Heap Overflow :Creating more object on this form may cause failure.",
                  .refusalsByKind = true},
  };
  for (const auto edit :
       {EditSpecifications, EditUnitIdentity, EditUnitOptions, EditUimSetup, EditDataParameters, EditFleetAndNetwork}) {
    edit(schema);
  }
  return schema;
}

}  // namespace kpt::r211
