/*
 * Packs and unpacks item 7, the systems with their repeaters, and afterwards shows the result in
 * the fields. Unpacking relies on item 6 for an emptied store, the system count and the base
 * frequency, and creates the systems into which items 8 and 11 put their groups.
 * ShowUnpackedSystems ends the sequence: it consumes the unpacking state, checks the store and
 * fills the system list. The layout depends on the version, so a pack function and its counterpart
 * must branch on the same versions.
 */
#include "ltr/k7185/rules/system_records.h"

#include <utility>

#include "ltr/k7185/rules/record_context.h"
#include "ltr/k7185/rules/sign_and_magnitude.h"
#include "ltr/k7185/rules/versions.h"

namespace kpt::k7185 {
namespace {

using SystemFlag = RecordFlag<SYSTEM_RECORD>;

constexpr SystemFlag SystemFlags[] = {{&SYSTEM_RECORD::area, 0},
                                      {&SYSTEM_RECORD::spareFlag, 2},
                                      {&SYSTEM_RECORD::systemLockout, 3},
                                      {&SYSTEM_RECORD::groupScanning, 4}};
constexpr int AlwaysSet = 0x20;
constexpr int InterconnectBit = 15;
constexpr int ReceiveOffsetMask = 0x3FFF;
constexpr int BitmapSize = 3;

// Index 0 has the top bit, 23, and index 5 has bit 18.
constexpr int BitOfRepeater(int index) { return 8 * BitmapSize - 1 - index; }

void PackRepeater(const RecordContext& r, const REPEATER_ENTRY& repeater) {
  const Frequencies frequencies = ChannelToFrequency(r.db, repeater.channel);
  r.item.Append(r.OffsetOf(frequencies.rx) | repeater.ricRptr << InterconnectBit, 2);
  if (r.version >= BlocksInRadio) r.item.Append(ToSignAndMagnitude(frequencies.GetDuplexOffset() / r.step), 2);
  if (r.version >= OwnBorderOffsets)
    r.item.Append(repeater.borderOffset | r.plan.takesSecondOffset(frequencies.rx) << 1 | r.GetStepBit());
}

REPEATER_ENTRY UnpackRepeater(const RecordContext& r, int systemFlags) {
  const int receive = Read(r.item, 2);
  // Versions without the duplex word give 0, which makes the transmit frequency equal to the
  // receive frequency. Otherwise 0x8003, for example, stands for -3 steps.
  const int duplex = r.version >= BlocksInRadio ? FromSignAndMagnitude(Read(r.item, 2)) : 0;
  const bool ownFlags = r.version >= OwnBorderOffsets;
  // Older repeaters have no flag byte of their own and take the step flag from bit 7 and the
  // border offset from bit 1 of the system's flags.
  const int flags = ownFlags ? Read(r.item) : systemFlags;

  const Hertz step = r.StepNamedBy(flags);
  const Hertz rx = r.FrequencyOf(receive & ReceiveOffsetMask, step);
  return {
      .channel = FrequencyToChannel(r.db, {rx, rx + duplex * step}),
      .ricRptr = BitOf(receive, InterconnectBit),
      .borderOffset = BitOf(flags, ownFlags ? 0 : 1),
  };
}

void PackRepeaters(const RecordContext& r, const SYSTEM_RECORD& system) {
  const std::vector<int> channels = system.GetChannels();
  std::array<Hertz, 2> offsets{};
  // The receive frequency of the first channel settles the offsets for the system; without
  // channels they stay zero.
  if (!channels.empty()) offsets = r.plan.systemDuplexOffsets(r.db, ChannelToFrequency(r.db, channels.front()).rx);
  r.item.Append(ToSignAndMagnitude(offsets[0] / r.step), 2);
  if (r.version >= OwnBorderOffsets) r.item.Append(ToSignAndMagnitude(offsets[1] / r.step), 2);

  int bitmap = 0;
  for (const int index : Indexes(MaxRepeaters))
    bitmap |= (system.repeaters[index].channel != 0) << BitOfRepeater(index);
  r.item.Append(std::ssize(channels));
  r.item.Append(bitmap, BitmapSize);
  for (const REPEATER_ENTRY& repeater : system.repeaters) {
    if (repeater.channel != 0) PackRepeater(r, repeater);
  }
}

void UnpackRepeaters(const RecordContext& r, SYSTEM_RECORD& system, int systemFlags) {
  // The system's duplex offsets are passed over, since packing works them out anew from the first
  // channel.
  Skip(r.item, r.version >= OwnBorderOffsets ? 4 : 2);
  int left = Read(r.item);
  const int bitmap = Read(r.item, BitmapSize);
  for (const int index : Indexes(MaxRepeaters)) {
    // Marked repeaters beyond the count have no record and are passed over.
    if (left == 0 || BitOf(bitmap, BitOfRepeater(index)) == 0) continue;
    system.repeaters[index] = UnpackRepeater(r, systemFlags);
    --left;
  }
  // Something is left if the bitmap marks fewer repeaters than the count: a count of 3 with two
  // bits set leaves 1, which is accepted only where the plan takes the count as a limit.
  Require(left == 0 || r.plan.repeaterCountIsLimit);
}

void PackLtrSystem(const RecordContext& r, const SYSTEM_RECORD& system) {
  const bool old = r.version < OwnBorderOffsets;
  r.item.Append(system.homeChannel);
  // Bit 1 changes meaning with the version: the border offset in older records,
  // priorityDecodeIndic in newer ones. Older records give the latter a byte of its own.
  r.item.Append(PackRecordFlags(system, SystemFlags) | (old ? system.borderOffset : system.priorityDecodeIndic) << 1 |
                AlwaysSet | FlagOfStep(r.step) << 7);
  if (old) r.item.Append(system.priorityDecodeIndic);
  for (const int id : system.ids) r.item.Append(id);
  PackRepeaters(r, system);
}

void UnpackLtrSystem(const RecordContext& r, SYSTEM_RECORD& system) {
  const bool old = r.version < OwnBorderOffsets;
  system.homeChannel = Read(r.item);
  Require(system.homeChannel >= 1 && system.homeChannel <= MaxRepeaters);
  const int flags = Read(r.item);
  UnpackRecordFlags(system, SystemFlags, flags);
  (old ? system.borderOffset : system.priorityDecodeIndic) = BitOf(flags, 1);
  if (old) system.priorityDecodeIndic = BitOf(Read(r.item), 0);
  for (int& id : system.ids) id = Read(r.item);
  UnpackRepeaters(r, system, flags);
}

}  // namespace

void Item7Pack(const Conversion& c) {
  const auto r = RecordContext::ForPacking(c);
  for (const SYSTEM_RECORD& system : StoreOf(c.db).systems) {
    c.item.Append(SystemByte(system));
    if (system.isLtr) {
      PackLtrSystem(r, system);
    } else {
      c.item.Append(system.spareFlag | FlagOfStep(r.step) << 1);
    }
  }
  c.item.Append(0);
}

void Item7Unpack(const Conversion& c) {
  const auto r = RecordContext::ForUnpacking(c);
  SYSTEM_STORE& store = StoreOf(c.db);
  for (const int rank : Indexes(CountUnpackedSystems(c.db))) {
    const int byte = Read(c.item);
    SYSTEM_RECORD system{.number = byte & ~LtrMark, .isLtr = (byte & LtrMark) != 0, .rank = rank};
    // Later items find systems by number, so a repeated one is refused; so is 0, the byte that
    // closes the item.
    Require(system.number >= 1 && system.number <= HighestSystemNumber && !store.FindSystem(system.number));
    if (system.isLtr) {
      UnpackLtrSystem(r, system);
    } else {
      system.spareFlag = BitOf(Read(c.item), 0);
    }
    store.systems.push_back(std::move(system));
  }
}

void ShowUnpackedSystems(FI_LIST& db, Version /*asRead*/) {
  const std::vector<SYSTEM_RECORD>& systems = StoreOf(db).systems;
  // Taking the state also resets it for the next reading; where no count was read, one system is
  // expected.
  const int count = std::exchange(db.State<Unpacking>(), {}).systemCount.value_or(1);
  Require(std::ssize(systems) == count);

  db[systemList].SetRowCount(count);
  for (const int row : db[systemList].Rows()) {
    Require(!systems[row].groups.empty());
    db[systemList_systemNumber].SetValue(systems[row].number, row);
    db[systemList_systemType].SetValue(systems[row].isLtr, row);
  }
  if (count > 0) ShowSystem(db, systems.front());
}

}  // namespace kpt::k7185
