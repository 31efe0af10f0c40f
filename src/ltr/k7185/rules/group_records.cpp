/*
 * Turns the groups of each system into the bytes of items 8 and 11 and back. Packing walks the
 * store in order and writes a header for each system, then its group records or its scan bitmap.
 * Unpacking finds each system by the byte in that header, so item 7 must already have put the
 * systems in the store, and item 6 must have left the base frequency in the unpacking state. Item
 * 11 fills in groups that item 8 has created, so it comes after it.
 */
#include "ltr/k7185/rules/group_records.h"

#include "ltr/k7185/rules/record_context.h"
#include "ltr/k7185/rules/signalling.h"
#include "ltr/k7185/rules/versions.h"

namespace kpt::k7185 {
namespace {

using GroupFlag = RecordFlag<GROUP_RECORD>;

// Bits 1 and 3 are left out because they come from idType, which holds one value and not a flag
// for each.
constexpr GroupFlag LtrFlags[] = {{&GROUP_RECORD::extAlert, 0},
                                  {&GROUP_RECORD::talkAround, 2},
                                  {&GROUP_RECORD::receivedCallIndic, 4},
                                  {&GROUP_RECORD::txInhibit, 5}};
constexpr int Interconnect = 0x02;
constexpr int Transpond = 0x08;
constexpr int LtrTxInhibit = 0x20;

constexpr GroupFlag ConventionalFlags[] = {
    {&GROUP_RECORD::txInhibit, 1}, {&GROUP_RECORD::extAlert, 2}, {&GROUP_RECORD::talkAround, 3}};
constexpr int DecodeInvertedBit = 4;
constexpr int EncodeInvertedBit = 5;
constexpr int AlwaysSet = 0x40;
constexpr int RepeaterModeBit = 2;
constexpr int DcsMark = 0x80;

bool IsDcs(const std::string& id) { return id.starts_with('D'); }
bool IsInverted(const std::string& id) { return id.starts_with("DI"); }

void PackLtrGroup(const RecordContext& r, const GROUP_RECORD& group) {
  int flags = PackRecordFlags(group, LtrFlags);
  if (group.idType == InterconnectId) flags |= Interconnect;
  if (group.idType == TranspondId) flags |= Transpond;
  // Repeater mode sets the same bit 5 as the group's own txInhibit, so either is enough, and
  // unpacking reads the bit into txInhibit.
  if (r.db[radioInRepeaterMode].IsOn()) flags |= LtrTxInhibit;
  r.item.Append(TextToLong(group.decodeID));
  r.item.Append(TextToLong(group.encodeID));
  r.item.Append(flags);
}

void UnpackLtrGroup(const RecordContext& r, GROUP_RECORD& group) {
  group.decodeID = std::to_string(Read(r.item));
  group.encodeID = std::to_string(Read(r.item));
  const int flags = Read(r.item);
  UnpackRecordFlags(group, LtrFlags, flags);
  // Interconnect is tested last and so wins if both bits are set; with neither, idType keeps the
  // value that the new record had.
  if ((flags & Transpond) != 0) group.idType = TranspondId;
  if ((flags & Interconnect) != 0) group.idType = InterconnectId;
}

void PackConventionalGroup(const RecordContext& r, const SYSTEM_RECORD& system, const GROUP_RECORD& group) {
  const auto [rx, tx] = ChannelToFrequency(r.db, group.convChannel);
  r.item.Append(r.OffsetOf(rx), 2);
  r.item.Append(r.OffsetOf(tx), 2);

  const std::string& decode = group.decodeID;
  const std::string& encode = group.encodeID;
  // The mark in the first byte speaks for both codes, so it is also set when only the encode ID is
  // DCS. "D  025" has code 1 and gives 0x81, while "C100.0" gives 11 with no mark.
  r.item.Append(IsDcs(decode) || IsDcs(encode) ? DcsCodeOfText(decode) | DcsMark : CtcssCodeOfText(decode));
  r.item.Append(IsDcs(encode) ? DcsCodeOfText(encode) : CtcssCodeOfText(encode));

  const int border = r.version >= OwnBorderOffsets ? group.borderOffsetGroup : system.borderOffset;
  r.item.Append(border | PackRecordFlags(group, ConventionalFlags) | IsInverted(decode) << DecodeInvertedBit |
                IsInverted(encode) << EncodeInvertedBit | AlwaysSet);
  r.item.Append(group.receivedCallIndic | r.db[radioInRepeaterMode].GetValue() << RepeaterModeBit | r.GetStepBit());
}

void UnpackConventionalGroup(const RecordContext& r, SYSTEM_RECORD& system, GROUP_RECORD& group) {
  const int receive = Read(r.item, 2);
  const int transmit = Read(r.item, 2);
  const int decode = Read(r.item);
  const int encode = Read(r.item);
  const int flags = Read(r.item);
  const int options = Read(r.item);

  // The step flag lies in the last byte of the record, so the frequencies can be worked out only
  // after all of it is read.
  const Hertz step = r.StepNamedBy(options);
  group.convChannel = FrequencyToChannel(r.db, {r.FrequencyOf(receive, step), r.FrequencyOf(transmit, step)});

  const auto textOf = [decode, flags](int byte, int invertedBit) {
    const int code = byte & ~DcsMark;
    return (decode & DcsMark) != 0 ? DcsTextOfCode(code, BitOf(flags, invertedBit)) : CtcssTextOfCode(code);
  };
  group.decodeID = textOf(decode, DecodeInvertedBit);
  group.encodeID = textOf(encode, EncodeInvertedBit);

  UnpackRecordFlags(group, ConventionalFlags, flags);
  group.borderOffsetGroup = BitOf(flags, 0);
  // Older records repeat the system's one setting in each group, so the last group read decides
  // it.
  if (r.version < OwnBorderOffsets) system.borderOffset = group.borderOffsetGroup;
  group.receivedCallIndic = BitOf(options, 0);
  r.db[radioInRepeaterMode].SetValue(BitOf(options, RepeaterModeBit));
}

void PackHeader(RI_ITEM& item, const SYSTEM_RECORD& system) {
  item.Append(SystemByte(system));
  item.Append(std::ssize(system.groups));
}

SYSTEM_RECORD& ReadSystem(const Conversion& c) {
  const int byte = Read(c.item);
  SYSTEM_RECORD* system = StoreOf(c.db).FindSystem(byte & ~LtrMark);
  // The whole byte must match, so a system whose LTR bit differs from item 7 is refused before its
  // records are read in the wrong layout.
  Require(system && SystemByte(*system) == byte);
  return *system;
}

// The bytes of a scan list of so many groups, and the bit of a group in them.
int ScanListSize(int count) { return (count + 7) / 8; }
// The first group takes the top bit and the unused bits lie at the bottom: ten groups need two
// bytes, the first is bit 15 and the tenth bit 6.
int ScanBit(int count, int index) { return 8 * ScanListSize(count) - 1 - index; }

}  // namespace

void Item8Pack(const Conversion& c) {
  const auto r = RecordContext::ForPacking(c);
  for (const SYSTEM_RECORD& system : StoreOf(c.db).systems) {
    PackHeader(c.item, system);
    for (const GROUP_RECORD& group : system.groups) {
      c.item.Append(group.groupNumber);
      system.isLtr ? PackLtrGroup(r, group) : PackConventionalGroup(r, system, group);
    }
  }
}

// A radio may hold more groups in all than it is given back: packing item 6 cuts them.
void Item8Unpack(const Conversion& c) {
  const auto r = RecordContext::ForUnpacking(c);
  for (int left = CountUnpackedSystems(c.db); left > 0; --left) {
    SYSTEM_RECORD& system = ReadSystem(c);
    const int count = Read(c.item);
    // Empty groups show that the system has not been filled already, and the count is checked
    // before it sizes the vector.
    Require(system.groups.empty() && count <= MaxGroupsOfSystem);
    system.groups.resize(count);
    for (GROUP_RECORD& group : system.groups) {
      group.groupNumber = Read(c.item);
      system.isLtr ? UnpackLtrGroup(r, group) : UnpackConventionalGroup(r, system, group);
    }
  }
}

void Item11Pack(const Conversion& c) {
  for (const SYSTEM_RECORD& system : StoreOf(c.db).systems) {
    const auto count = static_cast<int>(system.groups.size());
    int bitmap = 0;
    for (int index = 0; const GROUP_RECORD& group : system.groups) bitmap |= group.scanList << ScanBit(count, index++);
    PackHeader(c.item, system);
    c.item.Append(bitmap, ScanListSize(count));
  }
}

void Item11Unpack(const Conversion& c) {
  for (int left = CountUnpackedSystems(c.db); left > 0; --left) {
    SYSTEM_RECORD& system = ReadSystem(c);
    // A list may leave out the last groups, which stay scanned.
    const int count = Read(c.item);
    Require(count <= std::ssize(system.groups));
    const int bitmap = Read(c.item, ScanListSize(count));
    // The bit places follow from the count in the item, not from the size of the store's list.
    for (const int index : Indexes(count)) system.groups[index].scanList = BitOf(bitmap, ScanBit(count, index));
  }
}

}  // namespace kpt::k7185
