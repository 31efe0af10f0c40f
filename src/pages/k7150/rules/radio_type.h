// The frequency bands in which a radio is built. Every frequency is in Hz.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "fields/callbacks.h"

namespace kpt::k7150 {

// The frequencies on which a radio type can work.
enum class Raster {
  Fine,          // Multiples of 5 kHz and of 6.25 kHz.
  Coarse,        // Multiples of 12.5 kHz.
  CoarseOffset,  // 6.25 kHz above the multiples of 12.5 kHz.
};

inline constexpr int Step5k = 5'000;
inline constexpr int Step6k25 = 6'250;
inline constexpr int Step12k5 = 12'500;

struct RADIO_TYPE_INFO {
  int code;  // Of the field radioType.
  int bandConstant;
  std::int32_t lowest;
  std::int32_t highest;
  std::int32_t ifOffset;  // From the receive frequency to that of the local oscillator.
  std::array<std::int32_t, 3> splits;
  Raster raster = Raster::Fine;

  bool IsCoarse() const { return raster != Raster::Fine; }
  int GetRasterOffset() const { return raster == Raster::CoarseOffset ? Step6k25 : 0; }
};

// A code that the table lacks is a mistake in the program's tables, and throws.
const RADIO_TYPE_INFO& FindRadioType(std::span<const RADIO_TYPE_INFO> table, int code);

// These go by the field radioType and the table in the schema's RuleTraits.
const RADIO_TYPE_INFO& GetRadioType(FI_LIST& db);
std::int32_t GetRadioTypeMinFrequency(FI_LIST& db);
std::int32_t GetRadioTypeMaxFrequency(FI_LIST& db);
std::int32_t GetRadioTypeIfOffset(FI_LIST& db);

}  // namespace kpt::k7150
