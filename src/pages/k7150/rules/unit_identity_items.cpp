#include "pages/k7150/rules/unit_identity_items.h"

#include <algorithm>

#include "fields/fi_list.h"
#include "pages/k7150/rules/own_ann_numbers.h"
#include "pages/k7150/rules/unit_identity.h"

namespace kpt::k7150 {
namespace {

constexpr int NoIdent = 0xFFFF;

constexpr Version FirstWithManyGroups{4, 2};
constexpr Version FirstWithGroupAttributes{5, 2};
constexpr int GroupsInOldRadios = 4;

constexpr int Selectable = 0x01;
constexpr int GivenByNumber = 0x02;
constexpr int GivenByIdent = 0x04;
constexpr int Scanned = 0x08;
constexpr int Permanent = 0x10;
// In the order of the radio codes of ownGpAdr_userProgrammable.
constexpr int GroupAttributes[] = {Permanent, Selectable, Selectable | Scanned, Scanned};

enum Queuing { QueueAll = 0, QueueUnanswered = 2, QueueNone = 3 };
constexpr int QueuingBarred = 0x10;
constexpr int FullQueueLength = 20;
constexpr int ShortestQueueLength = 1;

// What item 112 has said, for item 111.
struct QueuingBit {
  bool barred = false;
};

void PackRangeEnd(const Conversion& c, NumberId end, Party party) {
  const std::int32_t number = c.db[end].GetValue();
  PackIdent(c.item, number == 0 ? 0 : OwnFleet(c.db, party).IdentOf(number));
}

void UnpackRangeEnd(const Conversion& c, NumberId end, const Fleet& fleet) {
  const int ident = UnpackIdent(c.item);
  c.db[end].SetValue(ident == 0 ? 0 : fleet.NumberOf(ident));
}

}  // namespace

void OwnIndNumPack(const Conversion& c) {
  if (!UsesAnn(c.db)) {
    return PackIdent(c.item, NumberedFleet(c.db, Party::Individual).IdentOf(c.db[ownIndNum].GetValue()));
  }
  const std::optional<NP_ANN_NUMBER> number = OwnAnnNumber(c.db, Party::Individual);
  PackIdent(c.item, number ? number->GetIdent() : NoIdent);
}

void OwnIndNumUnpack(const Conversion& c) {
  c.db[ownIndNum].SetValue(NumberedFleet(c.db, Party::Individual).NumberOf(UnpackIdent(c.item)));
}

void ANNownIndNumUnpack(const Conversion& c) {
  const std::int32_t number = c.db[ownIndNum].GetValue();
  const int digits = number < FirstInFleetNumber(Party::Individual, 3) ? 2 : 3;
  const Fleet fleet = NumberedFleet(c.db, Party::Individual).EndingAt(FirstInFleetNumber(Party::Individual, digits));
  SetAnnTextFromPrefixIdent(c.db, {ANNownIndNum}, {GetOwnPrefix(c.db), fleet.IdentOf(number)});
}

void PackGroupAddress(const Conversion& c) {
  if (!UsesAnn(c.db)) return PackAddress(c.item, OwnGroupAddresses.Get(c.db, c.row));
  const std::optional<NP_ANN_NUMBER> number = ParseAnnNumber(c.db, GroupAnnCell(c.db, c.row));
  PackAddress(c.item, number ? Address{number->GetPrefix(), number->GetIdent()} : Address{});
}

void UnpackGroupAddress(const Conversion& c) {
  const Address address = UnpackAddress(c.item);
  OwnGroupAddresses.Set(c.db, address, c.row);
  SetAnnTextFromPrefixIdent(c.db, GroupAnnCell(c.db, c.row), address);
}

void OwnGpAdrNumberPack(const Conversion& c) {
  if (c.version < FirstWithManyGroups && c.row >= GroupsInOldRadios) return;
  PackGroupAddress(c);
  if (c.version < FirstWithGroupAttributes) return;
  c.item.Append(GroupAttributes[c.db[ownGpAdr_userProgrammable].GetValue(c.row)] |
                (c.db[ownGpAdr_ident].GetValue(c.row) != 0 ? GivenByIdent : GivenByNumber));
}

void OwnGpAdrNumberUnpack(const Conversion& c) {
  UnpackGroupAddress(c);
  if (c.version < FirstWithGroupAttributes) return;
  const int attributes = c.item.GetData(c.item.cursor++) & (Selectable | Scanned);
  const auto* found = std::ranges::find(GroupAttributes, attributes == 0 ? Permanent : attributes);
  c.db[ownGpAdr_userProgrammable].SetValue(static_cast<std::int32_t>(found - GroupAttributes), c.row);
}

void PackPaddedGroupAddress(const Conversion& c) {
  const bool exactlyFour = c.version < FirstWithManyGroups;
  if (exactlyFour && c.row >= GroupsInOldRadios) return;
  PackGroupAddress(c);
  if (!exactlyFour || c.row + 1 < c.db[ownGpAdr].GetRowCount()) return;
  for (int row = c.row + 1; row < GroupsInOldRadios; ++row) PackAddress(c.item, {});
}

void CallQueuingItem112Pack(const Conversion& c) {
  if (c.db[callQueuing].GetValue() != QueueAll) c.item.OrData(0, QueuingBarred);
  c.item.cursor = c.valueSize;
}

void CallQueuingItem112Unpack(const Conversion& c) {
  c.db.State<QueuingBit>().barred = (c.item.GetData(0) & QueuingBarred) != 0;
}

void CallQueuingItem111Pack(const Conversion& c) {
  c.item.Append(c.db[callQueuing].GetValue() == QueueNone ? ShortestQueueLength : FullQueueLength);
}

void CallQueuingItem111Unpack(const Conversion& c) {
  const bool hasQueue = c.item.GetData(0) > ShortestQueueLength;
  if (c.db.State<QueuingBit>().barred) {
    c.db[callQueuing].SetValue(hasQueue ? QueueUnanswered : QueueNone);
  } else if (hasQueue) {
    c.db[callQueuing].SetValue(QueueAll);
  }
}

void NumRngForIndCallsLowValPack(const Conversion& c) { PackRangeEnd(c, numRngForIndCallsLowVal, Party::Individual); }
void NumRngForIndCallsHighValPack(const Conversion& c) { PackRangeEnd(c, numRngForIndCallsHighVal, Party::Individual); }
void NumRngForGpCallsLowValPack(const Conversion& c) { PackRangeEnd(c, numRngForGpCallsLowVal, Party::Group); }
void NumRngForGpCallsHighValPack(const Conversion& c) { PackRangeEnd(c, numRngForGpCallsHighVal, Party::Group); }

void NumRngForIndCallsLowValUnpack(const Conversion& c) {
  UnpackRangeEnd(c, numRngForIndCallsLowVal, NumberedFleet(c.db, Party::Individual));
}

void NumRngForIndCallsHighValUnpack(const Conversion& c) {
  UnpackRangeEnd(c, numRngForIndCallsHighVal, NumberedFleet(c.db, Party::Individual));
}

void NumRngForGpCallsLowValUnpack(const Conversion& c) {
  UnpackRangeEnd(c, numRngForGpCallsLowVal, NumberedFleet(c.db, Party::Group));
}

void NumRngForGpCallsHighValUnpack(const Conversion& c) {
  // Under ANN the base is that of the first own group, and the count of digits still that of item 7.
  UnpackRangeEnd(c, numRngForGpCallsHighVal, OwnFleet(c.db, Party::Group).EndingAt(c.db[highGpNumInFt].GetValue()));
}

}  // namespace kpt::k7150
