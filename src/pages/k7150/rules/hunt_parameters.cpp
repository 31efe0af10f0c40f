/*
 * Keeps the bounds of the hunt fields in line with their switches and with each other, and
 * converts the sampling interval and two channel lists to and from a record. The interval is
 * edited in minutes and seconds but stored in slots of 128 bits at 1200 bits per second. The lists
 * are stored as rows of fixed size, and unpacking rebuilds the row count until an end mark turns
 * up.
 */
#include "pages/k7150/rules/hunt_parameters.h"

#include "fields/common_rules.h"
#include "pages/k7150/fields.h"
#include "pages/k7150/rules/frequencies.h"

namespace kpt::k7150 {
namespace {

constexpr int SecondsPerMinute = 60;
constexpr int ShortestSeconds = 10;
constexpr int LongestMinutes = 30;
constexpr int BitsPerSecond = 1200;
constexpr int BitsPerSlot = 128;

constexpr int ChannelBytes = 2;
constexpr int BlockBytes = 2 * ChannelBytes;
constexpr int TimesharedBit = 15;
constexpr int ChannelMask = (1 << TimesharedBit) - 1;

int GetChannelAt(RI_ITEM& item, int index) { return static_cast<int>(item.GetNumberAt(index, ChannelBytes)); }

}  // namespace

void EnableHuntParametersPage(FI_LIST& db) {
  SetEnabled(db, {revalSmplIntvlMin, revalSmplIntvlSec}, db[revalHunt].IsOn());
  SetEnabled(db, {voteNowAdviceMargin}, db[voteNowAdviceEnabled].IsOn());
}

Verdict RevalHuntChanged(FI_LIST& db, FieldEvent /*event*/) {
  // Clearing the interval matches the bounds below, which are all 0 while the hunt is off.
  if (!db[revalHunt].IsOn()) {
    db[revalSmplIntvlMin].SetValue(0);
    db[revalSmplIntvlSec].SetValue(0);
  }
  EnableHuntParametersPage(db);
  return Verdict::Accept;
}

Verdict VoteNowAdviceEnabledChanged(FI_LIST& db, FieldEvent /*event*/) {
  EnableHuntParametersPage(db);
  return Verdict::Accept;
}

std::int32_t RevalSmplIntvlMinMax(FI_LIST& db) { return db[revalHunt].IsOn() ? LongestMinutes : 0; }

std::int32_t RevalSmplIntvlSecMin(FI_LIST& db) {
  // Together with the maximum this allows intervals from 10 seconds to exactly 30 minutes: below
  // one minute the seconds start at 10, and at 30 minutes they must be 0.
  return db[revalHunt].IsOn() && db[revalSmplIntvlMin].GetValue() == 0 ? ShortestSeconds : 0;
}

std::int32_t RevalSmplIntvlSecMax(FI_LIST& db) {
  return db[revalHunt].IsOn() && db[revalSmplIntvlMin].GetValue() != LongestMinutes ? SecondsPerMinute - 1 : 0;
}

std::int32_t NonApplChanNumFromMin(FI_LIST& db) {
  const int row = db[nonApplChanNum].GetCurrentRow();
  // Each block starts after the end of the one above it, so blocks ascend without overlap. Adding
  // in 64 bits and saturating keeps the largest field value from wrapping.
  return row == 0 ? GetFirstBlockStartChannel(db)
                  : Saturated(std::int64_t{db[nonApplChanNum_to].GetValue(row - 1)} + 1);
}

std::int32_t NonApplChanNumToMin(FI_LIST& db) { return CurrentValue(db, nonApplChanNum_from); }

void RevalHuntPack(const Conversion& c) {
  const std::int64_t minutes = c.db[revalSmplIntvlMin].GetValue();
  const std::int64_t seconds = minutes * SecondsPerMinute + c.db[revalSmplIntvlSec].GetValue();
  // Multiplying first keeps the precision: 10 seconds are 12000 / 128 = 93 slots, rounded down.
  // The longest interval, 1800 seconds, gives 16875, which also fits the signed reading in
  // RevalHuntUnpack.
  c.item.Append(c.db[revalHunt].IsOn() ? seconds * BitsPerSecond / BitsPerSlot : 0, 2);
}

void RevalHuntUnpack(const Conversion& c) {
  const int slots = static_cast<std::int16_t>(c.item.GetNumberAt(0, 2));
  // The extra slot makes up for the one that packing may have dropped.
  const int seconds = (slots + 1) * BitsPerSlot / BitsPerSecond;
  c.db[revalHunt].SetValue(slots != 0);
  c.db[revalSmplIntvlMin].SetValue(seconds / SecondsPerMinute);
  c.db[revalSmplIntvlSec].SetValue(seconds % SecondsPerMinute);
}

void NormHuntChanChanItem21Pack(const Conversion& c) {
  for (const int row : c.db[normHuntChan].Rows()) {
    // The mask keeps a channel out of the top bit: channel 5 is stored as 0x0005, or as 0x8005
    // when time-shared.
    const int channel = c.db[normHuntChan_chan].GetValue(row) & ChannelMask;
    c.item.Append(c.db[normHuntChan_cont].GetValue(row) << TimesharedBit | channel, ChannelBytes);
  }
  c.item.cursor = c.valueSize;
}

void NormHuntChanChanUnpack(const Conversion& c) {
  // The old rows go first, so that none survive when the list is empty or shorter than before.
  c.db[normHuntChan].SetRowCount(0);
  for (const int row : WholeRecords(c, normHuntChan, ChannelBytes)) {
    const int entry = GetChannelAt(c.item, row * ChannelBytes);
    // The whole entry is tested, flag included, so 0x8000 does not end the list.
    if (entry == 0) break;
    c.db[normHuntChan_chan].SetValue(entry & ChannelMask, row);
    c.db[normHuntChan_cont].SetValue(entry >> TimesharedBit, row);
    c.db[normHuntChan].SetRowCount(row + 1);
  }
}

// Unpacking item 21 does not depend on this length, since it stops at the first zero entry.
void NormHuntChanChanItem22Pack(const Conversion& c) { c.item.Append(c.db[normHuntChan].GetRowCount()); }

void NonApplChanNumFromPack(const Conversion& c) {
  for (const int row : c.db[nonApplChanNum].Rows()) {
    c.item.Append(c.db[nonApplChanNum_from].GetValue(row), ChannelBytes);
    c.item.Append(c.db[nonApplChanNum_to].GetValue(row), ChannelBytes);
  }
  // The cursor passes over the rows that are not in use, so the item keeps its full size.
  c.item.cursor = c.valueSize;
}

void NonApplChanNumFromUnpack(const Conversion& c) {
  c.db[nonApplChanNum].SetRowCount(0);
  for (const int row : WholeRecords(c, nonApplChanNum, BlockBytes)) {
    const int from = GetChannelAt(c.item, row * BlockBytes);
    // A block takes four bytes: row 2 has its first channel at byte 8 and its last at byte 10.
    const int to = GetChannelAt(c.item, row * BlockBytes + ChannelBytes);
    // A zero at either end stops the reading before the row is counted, so a half-filled block is
    // left out.
    if (from == 0 || to == 0) break;
    c.db[nonApplChanNum_from].SetValue(from, row);
    c.db[nonApplChanNum_to].SetValue(to, row);
    c.db[nonApplChanNum].SetRowCount(row + 1);
  }
}

}  // namespace kpt::k7150
