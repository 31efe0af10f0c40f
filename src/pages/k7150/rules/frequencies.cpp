/*
 * Checks channel frequencies against the raster of the radio type, and packs each frequency's
 * count of steps into the scattered bits of a record. The channel and table checks both rest on
 * CheckRaster and differ in which frequencies they pass to it. SynthesiserBytes takes the bit
 * positions for receiving and transmitting from DirectionInfo. It writes by ORing, so that the two
 * directions can share flag bytes, and those bits must be zero before a write.
 */
#include "pages/k7150/rules/frequencies.h"

#include <algorithm>
#include <limits>

#include "database/item_map.h"
#include "fields/common_rules.h"
#include "pages/k7150/rules/rule_traits.h"
#include "platform/text.h"

namespace kpt::k7150 {
namespace {

// The count's offset is relative to the record's `counts` position. The bit numbers apply to the
// flag byte, or for bit 17 to the byte after it; stepBit serves in both.
struct DirectionInfo {
  const char* name;
  std::int32_t lowestOffsetFrequency;  // The sub-band of the radio type with the offset raster.
  std::int32_t highestOffsetFrequency;
  int countOffset;
  int stepBit;
  int bit16;
  int bit17;
};

constexpr DirectionInfo Receiver{"RX", 854'000'000, 858'000'000, 0, 7, 5, 1};
constexpr DirectionInfo Transmitter{"TX", 809'000'000, 813'000'000, 2, 6, 4, 0};

const DirectionInfo& InfoOf(Direction direction) { return direction == Direction::Receive ? Receiver : Transmitter; }

}  // namespace

std::int32_t Saturated(std::int64_t number) {
  using Limits = std::numeric_limits<std::int32_t>;
  // Clamping comes before the cast, so 3000000000 gives 2147483647 and not a negative number.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(number, Limits::min(), Limits::max()));
}

Verdict CheckRaster(FI_LIST& db, Raster raster, Direction direction, std::int32_t frequency) {
  const char* name = InfoOf(direction).name;
  switch (raster) {
    case Raster::Coarse:
      if (frequency % Step12k5 == 0) return Verdict::Accept;
      return db.Refuse(Format("ERROR! %s Frequency must be a multiple of 12.5 KHz.", name));
    case Raster::CoarseOffset:
      // An unset frequency of 0 leaves no remainder and needs its own exception here. 854006250 Hz
      // passes with a remainder of 6250, while 854000000 Hz is refused.
      if (frequency == 0 || frequency % Step12k5 == Step6k25) return Verdict::Accept;
      return db.Refuse(Format("ERROR! %s Frequency minus 6.25 KHz must be a multiple of 12.5 KHz.", name));
    case Raster::Fine: break;
  }
  if (frequency % Step5k == 0 || frequency % Step6k25 == 0) return Verdict::Accept;
  return db.Refuse(direction == Direction::Receive ? "ERROR! RX FREQUENCY must be a multiple of 5 or 6.25 KHz."
                                                   : TraitsOf(db).txOffFineRaster);
}

Verdict CheckChannelFrequency(FI_LIST& db, Direction direction, std::int32_t frequency) {
  const Raster raster = GetRadioType(db).raster;
  if (CheckRaster(db, raster, direction, frequency) == Verdict::Refuse) return Verdict::Refuse;

  const DirectionInfo& info = InfoOf(direction);
  // Being outside the sub-band brings a warning but no refusal, and an unset frequency brings
  // neither.
  if (raster == Raster::CoarseOffset && frequency != 0 &&
      (frequency < info.lowestOffsetFrequency || frequency > info.highestOffsetFrequency)) {
    db.PostFieldError("WARNING! The entered frequency is out of range for this radio type");
  }
  return Verdict::Accept;
}

Verdict CheckTableOnRaster(FI_LIST& db, NumberId receive, NumberId transmit) {
  const Raster raster = GetRadioType(db).raster;
  // The receive table's rows index both fields. The first refusal ends the loop, so a page reports
  // one bad frequency at a time.
  for (const int row : db[receive].GetTable()->Rows()) {
    if (CheckRaster(db, raster, Direction::Receive, db[receive].GetValue(row)) == Verdict::Refuse ||
        CheckRaster(db, raster, Direction::Transmit, db[transmit].GetValue(row)) == Verdict::Refuse) {
      return Verdict::Refuse;
    }
  }
  return Verdict::Accept;
}

int GetFineStep(std::int32_t frequency, std::int32_t spacing) {
  // Both numbers must divide by 6.25 kHz, or the channels above would fall between steps. The
  // default spacing of 0 always divides, which leaves the choice to the frequency.
  return frequency % Step6k25 == 0 && spacing % Step6k25 == 0 ? Step6k25 : Step5k;
}

// The masks keep 18 or 17 bits. 854 MHz in 6.25 kHz steps is 136640, which a short record would
// cut to 5568; in 12.5 kHz steps it is 68320 and fits.
std::int64_t SynthesiserBytes::Stored(std::int64_t count) const { return count & (isLong_ ? 0x3FFFF : 0x1FFFF); }

void SynthesiserBytes::Write(Direction direction, StepCount value, bool isSet) {
  // The check comes before the first write, so a refused count leaves the item untouched.
  if (isSet && Stored(value.count) != value.count) throw PackRefused(OutOfRadiosRange);

  const DirectionInfo& info = InfoOf(direction);
  item_.OrNumberAt(counts_ + info.countOffset, 2, value.count);
  // A receive count of 68320 is 65536 + 2784: 2784 goes into the two bytes and bit 16 sets bit 5
  // here.
  item_.OrData(flags_, (value.count >> 16 & 1) << info.bit16 | int{value.step == Step6k25} << info.stepBit);
  if (isLong_) {
    item_.OrData(flags_ + 1, (value.count >> 17 & 1) << info.bit17 | int{value.step == Step12k5} << info.stepBit);
  }
}

StepCount SynthesiserBytes::Read(Direction direction, const RADIO_TYPE_INFO& type) const {
  const DirectionInfo& info = InfoOf(direction);
  const int flags = item_.GetData(flags_);
  const int longFlags = isLong_ ? item_.GetData(flags_ + 1) : 0;

  const std::int64_t count = item_.GetNumberAt(counts_ + info.countOffset, 2) | (flags >> info.bit16 & 1) << 16 |
                             (longFlags >> info.bit17 & 1) << 17;
  const int fineStep = ReadFineStep(direction);
  // In a long record the 12.5 kHz flag overrides the fine step. In a short one the 6.25 kHz flag
  // comes first, and the type matters just when that flag is clear.
  const bool coarse = isLong_ ? (longFlags >> info.stepBit & 1) != 0 : type.IsCoarse() && fineStep != Step6k25;
  return {count, coarse ? Step12k5 : fineStep};
}

int SynthesiserBytes::ReadFineStep(Direction direction) const {
  return (item_.GetData(flags_) >> InfoOf(direction).stepBit & 1) != 0 ? Step6k25 : Step5k;
}

}  // namespace kpt::k7150
