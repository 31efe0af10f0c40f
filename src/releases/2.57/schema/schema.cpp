#include "releases/2.57/schema/schema.h"

#include "pages/k7150/rules/external_call_facility.h"
#include "pages/k7150/rules/rule_traits.h"
#include "pages/k7150/schema/radio_types.h"
#include "pages/k7150/schema/schema.h"
#include "releases/2.57/fields.h"
#include "releases/2.57/rules/option_boards.h"

namespace kpt::r257 {
namespace {

constexpr ChoiceValue RadioTypeValues[] = {
    {"K7150-0XX (500-530 MHz)", 32}, {"K7150-1XX (220-270 MHz)", 33}, {"K7150-2XX ( 66- 88 MHz)", 34},
    {"K7150-3XX (136-174 MHz)", 35}, {"K7150-4XX (175-235 MHz)", 36}, {"K7150-5XX (400-470 MHz)", 37},
    {"K7150-6XX (450-520 MHz)", 38}, {"K7150-7XX (330-366 MHz)", 39}, {"K7150-8XX (800-870 MHz)", 40},
    {"K7150-9XX (360-410 MHz)", 41},
};
constexpr ChoiceValue RadioMessageLanguageValues[] = {{"English", 0}, {"German", 1}, {"French", 2}};

}  // namespace

Schema BuildDatabaseFields() {
  Schema schema = k7150::BuildDatabaseFields();
  schema.traits = RuleTraits{.radioTypes = std::span(RadioTypes).first(std::size(RadioTypeValues)),
                             .disabledTimeoutIsShortest = true};

  schema.rows.InsertAfter(handsfreeInterface, {Choice(handsFreeInterface, {.width = 15, .values = DisabledEnabled})});
  schema.rows.Remove({handsfreeInterface, scrambleInterface, ownGpAdr_userProgrammable,
                      despatcherButtonLongPressOperation, userGroupSelect, ecrCallClear, muteRxAudioSOSCalls,
                      suppressAllSoundTones, singlePressPTTCall, siteSelectAndResumingHunt});
  schema.rows.Replace({
      Choice(map27Interface, {.width = 15, .values = DisabledEnabled, .changed = Map27InterfaceChanged}),
      Choice(lineInterface, {.width = 15, .values = DisabledEnabled, .changed = Map27InterfaceChanged}),
      Choice(signallingInterface, {.width = 15, .values = DisabledEnabled}),
      Choice(radioIsADesp, {.width = 13, .values = EnabledDisabled, .initial = "Disabled"}),
      Number(sosCallTimeLimit, {.initial = 120, .min = 10, .max = 120, .changed = CheckSosCallTimeLimit}),
  });
  schema[radioType].values = RadioTypeValues;
  schema[radioMessageLanguage].values = RadioMessageLanguageValues;
  schema[UIMType].changed = UIMTypeChanged;
  schema[sYNC].initial = "C407";
  schema[multipleRegistration].initial = "Enabled";
  return schema;
}

}  // namespace kpt::r257
