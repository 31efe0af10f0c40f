#include "pages/k7150/rules/channel_block_records.h"

#include "pages/k7150/fields.h"
#include "pages/k7150/rules/frequencies.h"
#include "pages/k7150/rules/rule_traits.h"
#include "pages/k7150/rules/trunked_channel_blocks.h"

namespace kpt::k7150 {
namespace {

constexpr int ShortRecord = 9;
constexpr int LongRecord = 10;
constexpr int FullRecord = 13;

constexpr int CountsByte = 2;
constexpr int FlagsByte = 8;
constexpr int RxCountHighByte = 9;
constexpr int RxCountByte = 10;
constexpr int RxSpacingCopyByte = 12;

constexpr int ChannelMask = 0x3FF;
constexpr int LastBlock = 0x01;
constexpr int HighPowerBit = 3;
constexpr int RxCountHighBit = 2;
constexpr int SpacingCopyMask = 0x7F;
constexpr int StepIs5k = 0x80;

// Release 2.11 gives this version long records, and later releases give it full ones.
constexpr Version OfEitherLength{3, 20};

struct Side {
  Direction direction;
  NumberId frequency;
  NumberId spacing;
  int spacingByte;
};

constexpr Side Receiver{Direction::Receive, trunkChanBlk_rxFreq, trunkChanBlk_rxSpacing, 6};
constexpr Side Transmitter{Direction::Transmit, trunkChanBlk_txFreq, trunkChanBlk_txSpacing, 7};

class Record {
 public:
  Record(const Conversion& c, int size, int row)
      : db_(c.db),
        item_(c.item),
        type_(GetRadioType(c.db)),
        early_(TraitsOf(c.db).earlyChannelRecords),
        size_(size),
        row_(row),
        start_(row * size),
        synthesiser_(c.item, start_ + CountsByte, start_ + FlagsByte, size > ShortRecord) {}

  bool IsMarkedLast() const { return (item_.GetData(start_ + FlagsByte) & LastBlock) != 0; }

  void Pack() {
    const std::int32_t channel = db_[trunkChanBlk_chanStart].GetValue(row_);
    item_.OrNumberAt(start_, 2, early_ ? channel : channel & ChannelMask);
    Pack(Receiver);
    Pack(Transmitter);
    item_.OrData(start_ + FlagsByte, db_[trunkChanBlk_txPower].GetValue(row_) << HighPowerBit);
    if (row_ == db_[trunkChanBlk].GetRowCount() - 1) item_.OrData(start_ + FlagsByte, LastBlock);
    if (size_ > ShortRecord && !early_) PackReceiveFrequency();
  }

  void Unpack() const {
    db_[trunkChanBlk_chanStart].SetValue(static_cast<std::int32_t>(item_.GetNumberAt(start_, 2)), row_);
    Unpack(Receiver);
    Unpack(Transmitter);
    db_[trunkChanBlk_txPower].SetValue(item_.GetData(start_ + FlagsByte) >> HighPowerBit & 1, row_);
  }

 private:
  std::int64_t OffsetOf(const Side& side) const { return side.direction == Direction::Receive ? type_.ifOffset : 0; }

  int StepOf(const Side& side) const {
    const std::int32_t frequency = db_[side.frequency].GetValue(row_);
    const std::int32_t spacing = db_[side.spacing].GetValue(row_);
    return early_ && size_ == ShortRecord ? GetFineStep(frequency, spacing) : GetChannelStep(db_, frequency, spacing);
  }

  // The division drops the 6.25 kHz of the offset raster, which the radio adds by itself.
  void Pack(const Side& side) {
    const std::int32_t frequency = db_[side.frequency].GetValue(row_);
    const int step = StepOf(side);
    const std::int64_t count = early_ && frequency == 0 ? 0 : (frequency + OffsetOf(side)) / step;
    synthesiser_.Write(side.direction, {count, step}, frequency != 0);
    item_.OrData(start_ + side.spacingByte, db_[side.spacing].GetValue(row_) / step);
  }

  void PackReceiveFrequency() {
    const int step = StepOf(Receiver);
    const int count = db_[trunkChanBlk_rxFreq].GetValue(row_) / step;
    item_.OrData(start_ + RxCountHighByte, (count >> 16 & 3) << RxCountHighBit);
    if (size_ < FullRecord) return;
    const int spacing = db_[trunkChanBlk_rxSpacing].GetValue(row_) / step;
    item_.OrNumberAt(start_ + RxCountByte, 2, count);
    item_.OrData(start_ + RxSpacingCopyByte, (spacing & SpacingCopyMask) | (step == Step5k ? StepIs5k : 0));
  }

  void Unpack(const Side& side) const {
    const auto [count, step] = Read(side);
    const std::int32_t spacing = item_.GetData(start_ + side.spacingByte) * step;
    const bool packedFromZero =
        step == GetChannelStep(db_, 0, spacing) && count == synthesiser_.Stored(OffsetOf(side) / step);
    const std::int32_t frequency = Saturated(count * step - OffsetOf(side) + type_.GetRasterOffset());
    db_[side.frequency].SetValue(count == 0 || packedFromZero ? 0 : frequency, row_);
    db_[side.spacing].SetValue(spacing, row_);
  }

  StepCount Read(const Side& side) const {
    StepCount value = synthesiser_.Read(side.direction, type_);
    if (early_ || size_ == ShortRecord) return value;
    value.step = type_.IsCoarse() ? Step12k5 : synthesiser_.ReadFineStep(side.direction);
    return value;
  }

  FI_LIST& db_;
  RI_ITEM& item_;
  const RADIO_TYPE_INFO& type_;
  bool early_;
  int size_;
  int row_;
  int start_;
  SynthesiserBytes synthesiser_;
};

bool MarksOnlyLastRecord(const Conversion& c, int size) {
  const int records = c.item.GetSize() / size;
  for (const int row : Indexes(records)) {
    if (Record(c, size, row).IsMarkedLast() != (row == records - 1)) return false;
  }
  return true;
}

int FindRecordSize(const Conversion& c) {
  const int size = GetChannelBlockRecordSize(c.db);
  if (c.version != OfEitherLength || size != FullRecord || c.item.GetSize() % LongRecord != 0) return size;
  if (c.item.GetSize() % FullRecord != 0) return LongRecord;
  const bool fitsTable = c.item.GetSize() / LongRecord <= c.db[trunkChanBlk].GetCapacity();
  return fitsTable && MarksOnlyLastRecord(c, LongRecord) && !MarksOnlyLastRecord(c, FullRecord) ? LongRecord : size;
}

}  // namespace

int GetChannelBlockRecordSize(FI_LIST& db) {
  const RuleTraits& traits = TraitsOf(db);
  if (traits.fullBlockRecords && traits.fullBlockRecords->IsOpen(VersionsOf(db).current)) return FullRecord;
  return traits.hasLongCounts(db) ? LongRecord : ShortRecord;
}

int GetChannelStep(FI_LIST& db, std::int32_t frequency, std::int32_t spacing) {
  return GetRadioType(db).IsCoarse() ? Step12k5 : GetFineStep(frequency, spacing);
}

void TrunkChanBlkChanStartItem23Pack(const Conversion& c) { c.item.Append(GetFirstBlockStartChannel(c.db), 2); }
void TrunkChanBlkChanStopPack(const Conversion& c) { c.item.Append(GetLastBlockStopChannel(c.db), 2); }

void TrunkChanBlkChanStopUnpack(const Conversion& c) {
  c.db[trunkChanBlk_chanStop].SetValue(static_cast<std::int32_t>(c.item.GetNumberAt(0, 2)));
}

void TrunkChanBlkChanStartItem101Pack(const Conversion& c) {
  const int size = GetChannelBlockRecordSize(c.db);
  c.item.cursor = size * c.db[trunkChanBlk].GetRowCount();
  c.item.Grow(c.item.cursor);
  for (const int row : c.db[trunkChanBlk].Rows()) Record(c, size, row).Pack();
}

void TrunkChanBlkChanStartUnpack(const Conversion& c) {
  const int size = FindRecordSize(c);
  if (c.item.GetSize() < size) return;

  FI_INTEGER& stops = c.db[trunkChanBlk_chanStop];
  const std::int32_t lastChannel = stops.GetValue(0);
  c.db[trunkChanBlk].SetRowCount(c.item.GetSize() / size);
  for (const int row : c.db[trunkChanBlk].Rows()) {
    Record(c, size, row).Unpack();
    stops.SetValue(lastChannel, row);
    if (row > 0) stops.SetValue(c.db[trunkChanBlk_chanStart].GetValue(row) - 1, row - 1);
  }
}

}  // namespace kpt::k7150
