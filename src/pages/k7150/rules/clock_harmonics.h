// The radio has to be told which channels receive close to a harmonic of its own clock.
#pragma once

#include "database/item_map.h"

namespace kpt::k7150 {

bool IsNearClockHarmonic(std::int64_t frequency);

// Item 121: those trunked channels, as a list from 3.02 and as a bitmap before.
void NearHarmonicChannelsPack(const Conversion& c);
// Two bytes to a channel number, as many as the entry has room for.
void PackNearHarmonicList(const Conversion& c);
// 128 bytes of eight channels each, the lowest in bit 0.
void PackNearHarmonicBitmap(const Conversion& c);

// Item 104: always two zeros.
void ManfCodeItem104Pack(const Conversion& c);

}  // namespace kpt::k7150
