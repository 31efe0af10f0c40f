// The frequencies of a K7180: the band plan of its radio type, with duplex offsets that are fixed for each band.
#pragma once

#include "ltr/k7185/rules/channel_plan.h"

namespace kpt::k7180 {

using k7185::Hertz;

k7185::ChannelPlan MakeChannelPlan();

// The offset that a transmit frequency has from its receive frequency, or 0 outside the bands.
Hertz DuplexOffsetOfFrequency(Hertz tx);

}  // namespace kpt::k7180
