/*
 * Converts between receive frequencies and channel numbers by arithmetic on runs of evenly spaced
 * channels. RunsOfBand narrows the table to the current radio type, and the two conversions then
 * take the first run that holds the channel or the frequency. Nothing is kept between calls, so a
 * change of radio type takes effect at once.
 */
#include "ltr/k7185/rules/band_plans.h"

#include <algorithm>

namespace kpt::k7185 {
namespace {

// Evenly spaced channels of one band.
struct Run {
  int band;
  int first;
  int last;
  Hertz start;
  Hertz spacing = 12'500;
  Hertz countedUpTo = 0;  // Where frequencies above that of the last channel still get a number.

  Hertz FrequencyOf(int channel) const { return start + (channel - first) * spacing; }
  // The upper bound is the last channel unless countedUpTo is higher. In Band136 channel 1520 lies
  // at 154,987,500 Hz, yet 172,000,000 Hz still counts as 1 + 36,000,000 / 12,500 = 2881.
  bool Holds(Hertz frequency) const {
    return start <= frequency && frequency <= std::max(FrequencyOf(last), countedUpTo);
  }
};

// Must stay sorted by band for the binary searches, and by channel within a band for
// LastBandChannel. A frequency in a gap between runs has no channel: 866,500,000 Hz lies above
// channel 638 at 866,487,500 and below 639 at 866,512,500.
constexpr Run Runs[] = {
    {.band = Band136, .first = 1, .last = 1520, .start = 136'000'000, .countedUpTo = 172'000'000},
    {.band = Band217, .first = 1, .last = 80, .start = 217'012'500},
    {.band = Band400, .first = 1, .last = 5200, .start = 400'000'000, .countedUpTo = 470'000'000},
    {.band = Band450, .first = 1, .last = 1201, .start = 450'000'000},
    {.band = Band450, .first = 1202, .last = 4962, .start = 470'000'000},
    {.band = Band800, .first = 1, .last = 602, .start = 851'012'500, .spacing = 25'000},
    {.band = Band800, .first = 603, .last = 638, .start = 866'050'000},
    {.band = Band800, .first = 639, .last = 639, .start = 866'512'500},
    {.band = Band800, .first = 640, .last = 676, .start = 866'537'500},
    {.band = Band800, .first = 677, .last = 677, .start = 867'012'500},
    {.band = Band800, .first = 678, .last = 714, .start = 867'037'500},
    {.band = Band800, .first = 715, .last = 715, .start = 867'512'500},
    {.band = Band800, .first = 716, .last = 752, .start = 867'537'500},
    {.band = Band800, .first = 753, .last = 753, .start = 868'012'500},
    {.band = Band800, .first = 754, .last = 911, .start = 868'037'500},
};

std::span<const Run> RunsOfBand(FI_LIST& db) {
  const int band = GetRadioType(db).code;
  return {std::ranges::lower_bound(Runs, band, {}, &Run::band), std::ranges::upper_bound(Runs, band, {}, &Run::band)};
}

}  // namespace

Hertz BandChannelToFrequency(FI_LIST& db, int channel) {
  for (const Run& run : RunsOfBand(db)) {
    if (run.first <= channel && channel <= run.last) return run.FrequencyOf(channel);
  }
  return 0;
}

int BandFrequencyToChannel(FI_LIST& db, Hertz frequency) {
  for (const Run& run : RunsOfBand(db)) {
    if (run.Holds(frequency)) return run.first + static_cast<int>((frequency - run.start) / run.spacing);
  }
  return 0;
}

std::int32_t LastBandChannel(FI_LIST& db) { return RunsOfBand(db).back().last; }

}  // namespace kpt::k7185
