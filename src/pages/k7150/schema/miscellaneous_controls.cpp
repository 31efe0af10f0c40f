#include "pages/k7150/rules/miscellaneous_controls.h"

#include "pages/k7150/fields.h"
#include "pages/k7150/schema/schema.h"

namespace kpt::k7150 {
namespace {

constexpr ChoiceValue FcnButtonFcnValues[] = {
    {"Auxiliary Output", 0}, {"External Alert", 1}, {"Preset Call", 2}, {"Disabled", 3}};
constexpr ChoiceValue FcnButtonOpnValues[] = {{"Momentary", 1}, {"Latching", 0}};
constexpr ChoiceValue NormBckltngLevelValues[] = {{"Full", 3}, {"Dim", 1}, {"Off", 0}};
constexpr ChoiceValue ToneSetValues[] = {{"Norv", 0}, {"MPT1343", 1}};
constexpr ChoiceValue DefToneLvlValues[] = {{"Low", 0}, {"High", 1}};
constexpr ChoiceValue TestModeOnPwrUpValues[] = {{"Enabled", 2}, {"Disabled", 1}};
constexpr ChoiceValue RadioMessageLanguageValues[] = {{"English", 0}, {"German", 1}, {"French", 2}, {"Portuguese", 3}};

}  // namespace

SchemaRows MiscellaneousControlsFields() {
  return {
      Choice(fcnButtonFcn,
             {.width = 20, .values = FcnButtonFcnValues, .initial = "Preset Call", .changed = FcnButtonFcnChanged}),
      Choice(fcnButtonOpn, {.width = 15, .values = FcnButtonOpnValues, .initial = "Latching"}),
      Text(fcnButtonCallStr, {.length = 31, .check = FcnButtonCallStrCheck}),
      Choice(normBckltngLevel, {.width = 7, .values = NormBckltngLevelValues}),
      Choice(callbackFclty, {.width = 13, .values = EnabledDisabled}),
      Choice(toneSet, {.width = 7, .values = ToneSetValues}),
      Choice(defToneLvl, {.width = 7, .values = DefToneLvlValues}),
      Choice(keypressConfTones, {.width = 13, .values = EnabledDisabled}),
      Choice(incomingCallSetupTone, {.width = 13, .values = EnabledDisabledInverted}),
      Text(pwrUpMsg, {.length = 24, .initial = "NORV K7150", .changed = PwrUpMsgChanged}),
      Choice(testModeOnPwrUp, {.width = 13, .values = TestModeOnPwrUpValues, .initial = "Disabled"}),
      Number(valueOfInfoInRqr, {.initial = 0, .min = 0, .max = 32767}),
      Choice(pttInitCall, {.width = 13, .values = EnabledDisabled}),
      Choice(radioMessageLanguage, {.width = 13, .values = RadioMessageLanguageValues}),
      Choice(handsFree, {.width = 13, .values = EnabledDisabled, .initial = "Disabled"}),
      Choice(dtmfTones, {.width = 13, .values = EnabledDisabled, .initial = "Disabled"}),
      Number(dtmfDialingTimeoutDuration, {.initial = 500, .min = 100, .max = 2500, .step = 100}),
      Choice(suppressAllSoundTones, {.width = 13, .values = EnabledDisabled, .initial = "Disabled"}),
      Choice(singlePressPTTCall, {.width = 13, .values = EnabledDisabled, .initial = "Disabled"}),
  };
}

}  // namespace kpt::k7150
