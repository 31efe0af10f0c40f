#include "pages/k7150/rules/clock_harmonics.h"

#include <algorithm>

#include "fields/fi_list.h"
#include "pages/k7150/fields.h"

namespace kpt::k7150 {
namespace {

constexpr int ClockFrequency = 2'016'100;
constexpr int GuardBand = 8'000;

constexpr Version ListForm{3, 2};
constexpr int BitmapSize = 128;
constexpr int HighestStorableChannel = 0xFFFF;

struct Channel {
  int number;
  bool nearHarmonic;
};

std::vector<Channel> ListTrunkedChannels(FI_LIST& db) {
  std::vector<Channel> channels;
  for (const int row : db[trunkChanBlk].Rows()) {
    const int start = std::max(db[trunkChanBlk_chanStart].GetValue(row), 0);
    const int stop = std::min(db[trunkChanBlk_chanStop].GetValue(row), HighestStorableChannel);
    const std::int64_t first = db[trunkChanBlk_rxFreq].GetValue(row);
    const std::int64_t spacing = db[trunkChanBlk_rxSpacing].GetValue(row);
    for (const int number : Indexes(start, stop + 1)) {
      channels.push_back({number, IsNearClockHarmonic(first + spacing * (number - start))});
    }
  }
  return channels;
}

}  // namespace

bool IsNearClockHarmonic(std::int64_t frequency) {
  return (frequency - GuardBand) / ClockFrequency != (frequency + GuardBand) / ClockFrequency;
}

void NearHarmonicChannelsPack(const Conversion& c) {
  if (c.version >= ListForm) {
    PackNearHarmonicList(c);
  } else {
    PackNearHarmonicBitmap(c);
  }
}

void PackNearHarmonicList(const Conversion& c) {
  for (const Channel& channel : ListTrunkedChannels(c.db)) {
    if (!channel.nearHarmonic) continue;
    // The first byte that finds no room tells the user that the list is cut short.
    c.item.SetData(c.item.cursor, 0);
    if (c.item.cursor == c.item.GetSize()) return;
    c.item.Append(channel.number, 2);
  }
}

void PackNearHarmonicBitmap(const Conversion& c) {
  int byte = 0;
  for (const Channel& channel : ListTrunkedChannels(c.db)) {
    const int bit = (channel.number + 7) % 8;
    c.item.OrData(byte, int{channel.nearHarmonic} << bit);
    if (bit == 7) ++byte;
  }
  c.item.cursor = BitmapSize;
}

void ManfCodeItem104Pack(const Conversion& c) { c.item.Append(0, c.valueSize); }

}  // namespace kpt::k7150
