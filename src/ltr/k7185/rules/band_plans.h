// The fixed numbering of receive frequencies that each radio type has. Outside it, both directions give 0.
#pragma once

#include "ltr/k7185/rules/radio_types.h"

namespace kpt::k7185 {

Hertz BandChannelToFrequency(FI_LIST& db, int channel);
// A frequency between two channels gives the lower one. In two bands the result can lie beyond the last channel.
int BandFrequencyToChannel(FI_LIST& db, Hertz frequency);
std::int32_t LastBandChannel(FI_LIST& db);

}  // namespace kpt::k7185
