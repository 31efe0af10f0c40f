// What trunked and conventional channels share: the checks of a frequency, and its count of steps in a record.
#pragma once

#include <cstdint>

#include "database/ri_item.h"
#include "fields/callbacks.h"
#include "fields/field_id.h"
#include "pages/k7150/rules/radio_type.h"

namespace kpt::k7150 {

enum class Direction { Receive, Transmit };

inline constexpr const char* OutOfRadiosRange = "ERROR! Rx Frequency is out of Radio's range";

// The nearest number that a field can hold.
std::int32_t Saturated(std::int64_t number);

// Refuses a frequency that is off the raster.
Verdict CheckRaster(FI_LIST& db, Raster raster, Direction direction, std::int32_t frequency);
// The same with the radio type's raster; also warns of a frequency for which the type is not made.
Verdict CheckChannelFrequency(FI_LIST& db, Direction direction, std::int32_t frequency);
// For a page's validation: every row of a table, whose frequencies may have been entered for another radio type.
Verdict CheckTableOnRaster(FI_LIST& db, NumberId receive, NumberId transmit);

// The step in which a radio with the fine raster counts a frequency and the spacing of the channels above it.
int GetFineStep(std::int32_t frequency, std::int32_t spacing = 0);

// A frequency as the synthesiser takes it.
struct StepCount {
  std::int64_t count = 0;
  int step = Step5k;
};

// The part of a record that holds the two frequencies of a channel. For receiving, the low 16 bits of the count are
// the two bytes at `counts`; the byte at `flags` has bit 16 in bit 5 and "the step is 6.25 kHz" in bit 7; in a long
// record the next byte has bit 17 in bit 1 and "the step is 12.5 kHz" in bit 7. For transmitting the count follows in
// the next two bytes, and each flag is one bit lower.
class SynthesiserBytes {
 public:
  SynthesiserBytes(RI_ITEM& item, int counts, int flags, bool isLong)
      : item_(item), counts_(counts), flags_(flags), isLong_(isLong) {}

  // What is left of a count when it has been written and read.
  std::int64_t Stored(std::int64_t count) const;
  // Throws PackRefused when the count of a frequency that is set does not fit.
  void Write(Direction direction, StepCount value, bool isSet);
  // A short record has no flag for 12.5 kHz, so there the radio type tells that step from 5 kHz.
  StepCount Read(Direction direction, const RADIO_TYPE_INFO& type) const;
  int ReadFineStep(Direction direction) const;

 private:
  RI_ITEM& item_;
  int counts_;
  int flags_;
  bool isLong_;
};

}  // namespace kpt::k7150
