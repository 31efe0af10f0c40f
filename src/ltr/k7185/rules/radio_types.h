// The frequency bands in which the radios of the line are built.
#pragma once

#include <cstdint>

#include "pages/k7150/rules/radio_type.h"

namespace kpt::k7185 {

// Wide enough for whatever can be worked out from a radio's bytes. 0 stands for no frequency.
using Hertz = std::int64_t;

using k7150::RADIO_TYPE_INFO;

// The codes of the field radioType, named by the band's lowest frequency in MHz.
enum RadioTypeCode { Band136 = 35, Band217 = 36, Band400 = 37, Band450 = 38, Band800 = 40 };

const RADIO_TYPE_INFO& GetRadioType(FI_LIST& db);
std::int32_t GetRadioTypeMinFrequency(FI_LIST& db);
std::int32_t GetRadioTypeMaxFrequency(FI_LIST& db);
std::int32_t GetRadioTypeIfOffset(FI_LIST& db);
bool IsUhf(FI_LIST& db);

// The two steps in which the radio counts frequencies. Both are doubled in the 800 MHz band.
Hertz ReferenceStep5k(FI_LIST& db);
Hertz ReferenceStep6k25(FI_LIST& db);
// Records name their step by a flag, which is set for the larger one.
bool FlagOfStep(Hertz step);
Hertz StepOfFlag(FI_LIST& db, bool flag);

}  // namespace kpt::k7185
