#pragma once

#include "ltr/k7185/rules/channel_plan.h"
#include "ltr/k7185/rules/system_store.h"
#include "ltr/k7185/rules/unpacking.h"

namespace kpt::k7185 {

// What the records of systems and groups have in common: how they name a system, and how they count frequencies.
class RecordContext {
 public:
  static RecordContext ForPacking(const Conversion& c) { return {c, ComputeBaseFrequency(c.db)}; }
  static RecordContext ForUnpacking(const Conversion& c) { return {c, c.db.State<Unpacking>().baseFrequency}; }

  Hertz OffsetOf(Hertz frequency) const { return (frequency - base_) / step; }
  Hertz FrequencyOf(int offset, Hertz unit) const { return base_ + offset * unit; }

  // Bit 7 of the byte that ends the record of a repeater or a conventional group, and the step that it stands for.
  int GetStepBit() const { return plan.recordsNameStep && FlagOfStep(step) ? 1 << StepBit : 0; }
  Hertz StepNamedBy(int byte) const { return plan.recordsNameStep ? StepOfFlag(db, BitOf(byte, StepBit)) : step; }

  FI_LIST& db;
  RI_ITEM& item;
  const Version version;
  const ChannelPlan& plan;
  const Hertz step;

 private:
  static constexpr int StepBit = 7;

  RecordContext(const Conversion& c, Hertz base)
      : db(c.db), item(c.item), version(c.version), plan(PlanOf(c.db)), step(GetReferenceStep(c.db)), base_(base) {}

  Hertz base_;
};

// In items 7, 8 and 11 a system's part begins with its number, with this bit added for an LTR system.
inline constexpr int LtrMark = 0x80;
inline int SystemByte(const SYSTEM_RECORD& system) { return system.number | (system.isLtr ? LtrMark : 0); }

// A flag of a record, and the bit of a byte in which it lies.
template <class Record>
struct RecordFlag {
  int Record::*member;
  int bit;
};

template <class Record, std::size_t Count>
int PackRecordFlags(const Record& record, const RecordFlag<Record> (&flags)[Count]) {
  int byte = 0;
  for (const auto& [member, bit] : flags) byte |= (record.*member & 1) << bit;
  return byte;
}

template <class Record, std::size_t Count>
void UnpackRecordFlags(Record& record, const RecordFlag<Record> (&flags)[Count], int byte) {
  for (const auto& [member, bit] : flags) record.*member = BitOf(byte, bit);
}

}  // namespace kpt::k7185
