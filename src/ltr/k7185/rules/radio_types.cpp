/*
 * Looks up the band row for the radio type in the fields and derives the frequency limits, the IF
 * offset and the two reference steps from it. Each call looks the row up anew, so a change of
 * radioType takes effect at once.
 */
#include "ltr/k7185/rules/radio_types.h"

#include "fields/fi_list.h"
#include "ltr/k7185/fields.h"

namespace kpt::k7185 {
namespace {

constexpr RADIO_TYPE_INFO RadioTypes[] = {
    {Band136, 64, 136'000'000, 174'000'000, 27'700'000, {145'000'000, 154'000'000, 164'000'000}},
    {Band217, 64, 217'000'000, 220'000'000, -27'700'000, {186'000'000, 198'000'000, 211'000'000}},
    {Band400, 128, 400'000'000, 470'000'000, -49'100'000, {416'000'000, 434'000'000, 451'000'000}},
    {Band450, 128, 450'000'000, 520'000'000, -49'100'000, {467'000'000, 484'000'000, 502'000'000}},
    {Band800, 128, 800'000'000, 870'000'000, -61'900'000, {817'000'000, 835'000'000, 852'000'000}},
};

Hertz StepFactor(FI_LIST& db) { return GetRadioType(db).code == Band800 ? 2 : 1; }

}  // namespace

const RADIO_TYPE_INFO& GetRadioType(FI_LIST& db) { return k7150::FindRadioType(RadioTypes, db[radioType].GetValue()); }
std::int32_t GetRadioTypeMinFrequency(FI_LIST& db) { return GetRadioType(db).lowest; }
std::int32_t GetRadioTypeMaxFrequency(FI_LIST& db) { return GetRadioType(db).highest; }
std::int32_t GetRadioTypeIfOffset(FI_LIST& db) { return GetRadioType(db).ifOffset; }
bool IsUhf(FI_LIST& db) { return GetRadioType(db).code == Band400 || GetRadioType(db).code == Band450; }

Hertz ReferenceStep5k(FI_LIST& db) { return StepFactor(db) * k7150::Step5k; }
Hertz ReferenceStep6k25(FI_LIST& db) { return StepFactor(db) * k7150::Step6k25; }
// The test is against the undoubled larger step, so it holds in each band: 12.5 kHz is a multiple
// of 6.25 kHz, but 5 and 10 kHz are not.
bool FlagOfStep(Hertz step) { return step % k7150::Step6k25 == 0; }
Hertz StepOfFlag(FI_LIST& db, bool flag) { return flag ? ReferenceStep6k25(db) : ReferenceStep5k(db); }

}  // namespace kpt::k7185
