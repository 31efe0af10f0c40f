#pragma once

#include <array>

#include "fields/fi_list.h"
#include "ltr/k7185/rules/radio_types.h"

namespace kpt::k7185 {

// The two frequencies of a channel, as the mobile radio sees them.
struct Frequencies {
  Hertz rx = 0;
  Hertz tx = 0;  // 0 too where a record does not tell it.

  Hertz GetDuplexOffset() const { return tx - rx; }
};

// How a program of the line gives its channel numbers their frequencies, and what that means for its records. It is
// the schema's traits, and goes by the database version in force.
struct ChannelPlan {
  Hertz (*referenceStep)(FI_LIST& db);
  Frequencies (*channelToFrequency)(FI_LIST& db, int channel);
  int (*frequencyToChannel)(FI_LIST& db, Frequencies frequencies);

  // The two duplex offsets of an LTR system, from the receive frequency of its first repeater.
  std::array<Hertz, 2> (*systemDuplexOffsets)(FI_LIST& db, Hertz rx);
  bool (*takesSecondOffset)(Hertz rx);

  bool recordsNameStep;       // Whether each repeater and group carries the step flag.
  bool repeaterCountIsLimit;  // Whether a system may count more repeaters than it lists.
};

// That of the K7185: the channel blocks, or for older radios the band plans.
ChannelPlan MakeChannelPlan();

inline const ChannelPlan& PlanOf(FI_LIST& db) { return db.Traits<ChannelPlan>(); }
inline Hertz GetReferenceStep(FI_LIST& db) { return PlanOf(db).referenceStep(db); }
inline Frequencies ChannelToFrequency(FI_LIST& db, int channel) { return PlanOf(db).channelToFrequency(db, channel); }
inline int FrequencyToChannel(FI_LIST& db, Frequencies frequencies) {
  return PlanOf(db).frequencyToChannel(db, frequencies);
}

// False too for the channels of a block whose start frequencies are not set, which come out far below the band.
bool HasFrequencies(FI_LIST& db, int channel);

// The frequency from which the records of systems and groups count their steps.
Hertz ComputeBaseFrequency(FI_LIST& db);

}  // namespace kpt::k7185
