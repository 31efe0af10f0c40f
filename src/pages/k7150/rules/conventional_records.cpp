#include "pages/k7150/rules/conventional_records.h"

#include <algorithm>

#include "pages/k7150/fields.h"
#include "pages/k7150/rules/clock_harmonics.h"
#include "pages/k7150/rules/conventional_channels.h"
#include "pages/k7150/rules/frequencies.h"
#include "pages/k7150/rules/rule_traits.h"

namespace kpt::k7150 {
namespace {

constexpr int ShortRecord = 5;
constexpr int LongRecord = 6;

constexpr int FlagsByte = 4;
constexpr int HighPowerBit = 3;
constexpr int NearHarmonicBit = 2;
constexpr int SignallingBit = 1;
constexpr int NotInUse = 0x01;
constexpr int EmptyRecordFlags = 0xC9;

int GetRecordSize(FI_LIST& db) { return TraitsOf(db).hasLongCounts(db) ? LongRecord : ShortRecord; }

class Record {
 public:
  Record(const Conversion& c, int index)
      : db_(c.db),
        item_(c.item),
        type_(GetRadioType(c.db)),
        index_(index),
        flags_(index * GetRecordSize(c.db) + FlagsByte),
        synthesiser_(c.item, flags_ - FlagsByte, flags_, GetRecordSize(c.db) == LongRecord) {}

  bool IsInUse() const { return (item_.GetData(flags_) & NotInUse) == 0; }
  void MarkEmpty() { item_.OrData(flags_, EmptyRecordFlags); }

  // An unset receive frequency is given the flags of `unsetStep`.
  void Pack(int row, int unsetStep) {
    const std::int32_t rx = db_[convChan_rxFreq].GetValue(row);
    const std::int32_t tx = db_[convChan_txFreq].GetValue(row);
    synthesiser_.Write(Direction::Receive, rx == 0 ? StepCount{0, unsetStep} : CountOf(rx, type_.ifOffset), rx != 0);
    synthesiser_.Write(Direction::Transmit, CountOf(tx, 0), tx != 0);
    item_.OrData(flags_, db_[convChan_txPower].GetValue(row) << HighPowerBit |
                             int{IsNearClockHarmonic(rx)} << NearHarmonicBit |
                             db_[convChan_siglng].GetValue(row) << SignallingBit);
  }

  void Unpack(int row) const {
    db_[convChan_accessNum].SetValue(FirstAccessNumber + index_, row);
    db_[convChan_rxFreq].SetValue(FrequencyOf(Direction::Receive, type_.ifOffset), row);
    db_[convChan_txFreq].SetValue(FrequencyOf(Direction::Transmit, 0), row);
    db_[convChan_txPower].SetValue(item_.GetData(flags_) >> HighPowerBit & 1, row);
    db_[convChan_siglng].SetValue(item_.GetData(flags_) >> SignallingBit & 1, row);
  }

  int StepOf(std::int32_t frequency) const { return type_.IsCoarse() ? Step12k5 : GetFineStep(frequency); }

 private:
  StepCount CountOf(std::int32_t frequency, std::int64_t offset) const {
    const int step = StepOf(frequency);
    return {(frequency + offset - type_.GetRasterOffset()) / step, step};
  }

  std::int32_t FrequencyOf(Direction direction, std::int32_t offset) const {
    const auto [count, step] = synthesiser_.Read(direction, type_);
    return count == 0 ? 0 : Saturated(count * step - offset + type_.GetRasterOffset());
  }

  FI_LIST& db_;
  RI_ITEM& item_;
  const RADIO_TYPE_INFO& type_;
  int index_;
  int flags_;
  SynthesiserBytes synthesiser_;
};

}  // namespace

int GetConvChannelAreaSize(FI_LIST& db) { return db[convChan].GetCapacity() * GetRecordSize(db); }

void ConvChanRxFreqPack(const Conversion& c) {
  const int records = c.db[convChan].GetCapacity();
  c.item.Resize(GetConvChannelAreaSize(c.db));

  std::vector<bool> used(records);
  int unsetStep = Step5k;
  for (const int row : c.db[convChan].Rows()) {
    const std::int32_t number = c.db[convChan_accessNum].GetValue(row);
    if (number < FirstAccessNumber || number >= FirstAccessNumber + records) continue;
    // Two rows in one record would give a frequency that is neither's.
    if (used[number - FirstAccessNumber]) continue;
    used[number - FirstAccessNumber] = true;

    Record record(c, number - FirstAccessNumber);
    record.Pack(row, unsetStep);
    // In early records an unset receive frequency repeats the step of the last one that was set.
    const std::int32_t rx = c.db[convChan_rxFreq].GetValue(row);
    if (TraitsOf(c.db).earlyChannelRecords && rx != 0) unsetStep = record.StepOf(rx);
  }
  for (const int index : Indexes(records)) {
    if (!used[index]) Record(c, index).MarkEmpty();
  }
  c.item.cursor = c.item.GetSize();
}

void ConvChanRxFreqUnpack(const Conversion& c) {
  int rows = 0;
  for (const int index : Indexes(std::min(c.item.GetSize(), GetConvChannelAreaSize(c.db)) / GetRecordSize(c.db))) {
    const Record record(c, index);
    if (record.IsInUse()) record.Unpack(rows++);
  }
  c.db[convChan].SetRowCount(rows);
}

}  // namespace kpt::k7150
