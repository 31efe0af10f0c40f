/*
 * Supplies the K7180's channel plan as a set of functions. The K7185's band plan converts between
 * channel and receive frequency, and the tables here add the transmit side, looked up by receive
 * frequency or, for the calculator, by transmit frequency.
 */
#include "ltr/k7180/rules/channel_plan.h"

#include <span>

#include "ltr/k7185/rules/band_plans.h"

namespace kpt::k7180 {
namespace {

using k7185::Frequencies;

constexpr Hertz MHz = 1'000'000;

// Both ends belong to the range. All in MHz.
struct Duplex {
  // Whole MHz, multiplied by MHz when compared.
  int lowest;
  int highest;
  int offset;
};

constexpr Duplex ByReceive[] = {{217, 220, 2}, {400, 465, 5}, {470, 517, 3}, {800, 870, -45}, {136, 172, 2}};
// The UHF and 138-174 ranges are the receive ranges moved by their offset, as 400-465 plus 5 gives
// 405-470. Change both tables together.
constexpr Duplex ByTransmit[] = {{217, 220, 2}, {405, 470, 5}, {473, 520, 3}, {800, 870, -45}, {138, 174, 2}};

// A UHF system carries both of the band's offsets, and each repeater says which one it takes.
constexpr Duplex FirstUhf{400, 517, 5};
constexpr Duplex SecondUhf{400, 517, 3};

bool Holds(const Duplex& range, Hertz frequency) {
  return range.lowest * MHz <= frequency && frequency <= range.highest * MHz;
}

Hertz OffsetIn(std::span<const Duplex> ranges, Hertz frequency) {
  for (const Duplex& range : ranges) {
    if (Holds(range, frequency)) return range.offset * MHz;
  }
  return 0;
}

Hertz DuplexOffsetOfBand(Hertz rx) { return OffsetIn(ByReceive, rx); }
Hertz DuplexOffsetOfBand(Hertz rx, const Duplex& uhf) {
  return Holds(uhf, rx) ? uhf.offset * MHz : DuplexOffsetOfBand(rx);
}

// An rx outside the ranges gets offset 0, so an rx of 0 gives a tx of 0 too.
Frequencies FrequenciesOf(FI_LIST& db, int channel) {
  const Hertz rx = k7185::BandChannelToFrequency(db, channel);
  return {rx, rx + DuplexOffsetOfBand(rx)};
}

// The transmit frequency is ignored, so callers may fill in rx alone.
int ChannelOf(FI_LIST& db, Frequencies frequencies) { return k7185::BandFrequencyToChannel(db, frequencies.rx); }

std::array<Hertz, 2> DuplexOffsetsOf(FI_LIST& /*db*/, Hertz rx) {
  return {DuplexOffsetOfBand(rx, FirstUhf), DuplexOffsetOfBand(rx, SecondUhf)};
}

// True where the band's own offset is not the first UHF one: 480 MHz has 3 against 5, while 450
// MHz has 5 in both. Outside 400-517 MHz both lookups agree, so the answer is false.
bool TakesSecondOffset(Hertz rx) { return DuplexOffsetOfBand(rx, FirstUhf) != DuplexOffsetOfBand(rx); }

}  // namespace

k7185::ChannelPlan MakeChannelPlan() {
  return {
      .referenceStep = k7185::ReferenceStep6k25,
      .channelToFrequency = FrequenciesOf,
      .frequencyToChannel = ChannelOf,
      .systemDuplexOffsets = DuplexOffsetsOf,
      .takesSecondOffset = TakesSecondOffset,
      .recordsNameStep = false,
      .repeaterCountIsLimit = true,
  };
}

Hertz DuplexOffsetOfFrequency(Hertz tx) { return OffsetIn(ByTransmit, tx); }

}  // namespace kpt::k7180
