#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "database/version.h"
#include "fields/fi_list.h"
#include "pages/k7150/rules/radio_type.h"

namespace kpt::k7150 {

// The constants in which the programs that share these rules differ, as the K7150 has them.
struct RuleTraits {
  std::span<const RADIO_TYPE_INFO> radioTypes;  // In the order of their codes.
  int lastCertainRadioType = 41;                // A higher code that is read is held against the radio's band data.

  // Whether the version being converted has 18 bits for a count of frequency steps, and not 17.
  Condition hasLongCounts = [](FI_LIST& db) { return VersionsOf(db).current >= Version{3, 2}; };
  // The versions whose channel blocks have 13 bytes.
  std::optional<Gate> fullBlockRecords = Between({3, 8}, {3, 99}) | From({4, 4});
  // Channel records are written as the first releases wrote them; the codecs tell how that differs.
  bool earlyChannelRecords = false;

  std::string_view txOffFineRaster = "ERROR! TX Frequency must be a multiple of 5 or 6.25 KHz.";

  // A field for the ANN number of each row of the own group addresses, where these are not a column of that table.
  std::span<const TextId> groupAnnFields;
  bool schemeLocksOwnAnnNumber = true;

  bool disabledTimeoutIsShortest = false;  // An economy timeout that is disabled otherwise takes its default.

  Version separateEconomySwitches{5, 2};  // The first in which each of the two timeouts has a switch of its own.
};

inline const RuleTraits& TraitsOf(const FI_LIST& db) { return db.Traits<RuleTraits>(); }

}  // namespace kpt::k7150
