#include "pages/k7150/rules/hunt_parameters.h"

#include "pages/k7150/fields.h"
#include "pages/k7150/schema/schema.h"

namespace kpt::k7150 {
namespace {

constexpr ChoiceValue NorvOptimisedHuntingValues[] = {{"Enabled", 255}, {"Disabled", 0}};
constexpr ChoiceValue CompHuntValues[] = {{"Enabled", 0}, {"Disabled", 255}};
constexpr ChoiceValue ContValues[] = {{"Continuous", 0}, {"Timeshared", 1}};

}  // namespace

SchemaRows HuntParametersFields() {
  return {
      Choice(norvOptimisedHunting, {.width = 13, .values = NorvOptimisedHuntingValues, .initial = "Disabled"}),
      Choice(revalHunt, {.width = 13, .values = EnabledDisabled, .changed = RevalHuntChanged}),
      Number(revalSmplIntvlMin,
             {.initial = 2, .min = RevalSmplIntvlMinMin, .max = RevalSmplIntvlMinMax, .zeroShownEmpty = true}),
      Number(revalSmplIntvlSec,
             {.initial = 0, .min = RevalSmplIntvlSecMin, .max = RevalSmplIntvlSecMax, .zeroShownEmpty = true}),
      Number(th, {.initial = 10, .min = ThMin, .max = ThMax, .zeroShownEmpty = true}),
      Number(ns, {.initial = 2, .min = 1, .max = 10}),
      Number(lm1, {.initial = 10, .min = 0, .max = 40}),
      Number(lm2, {.initial = 10, .min = 0, .max = 40}),
      Number(lm3, {.initial = 10, .min = 0, .max = 40}),
      Choice(compHunt, {.width = 13, .values = CompHuntValues, .initial = "Disabled"}),
      Choice(voteNowAdviceEnabled, {.width = 13, .values = EnabledDisabled, .changed = VoteNowAdviceEnabledChanged}),
      Number(voteNowAdviceMargin, {.initial = 2, .min = 1, .max = 15}),
      Choice(siteSelectAndResumingHunt, {.width = 15, .values = EnabledDisabled, .initial = "Disabled"}),
      Table(normHuntChan, {.rows = {.initial = 1, .min = 1, .max = 32}}),
      Number(normHuntChan_chan, {.initial = 1, .min = NormHuntChanChanMin, .max = NormHuntChanChanMax}),
      Button(normHuntChan_cont, {.width = 13, .values = ContValues}),
      Table(nonApplChanNum, {.rows = {.initial = 0, .min = 0, .max = 10}}),
      Number(nonApplChanNum_from, {.initial = 1, .min = NonApplChanNumFromMin, .max = NonApplChanNumFromMax}),
      Number(nonApplChanNum_to, {.initial = 1, .min = NonApplChanNumToMin, .max = NonApplChanNumToMax}),
  };
}

}  // namespace kpt::k7150
