#include "ltr/k7185/rules/system_validation.h"

#include <algorithm>
#include <optional>

#include "database/item_map.h"
#include "ltr/k7185/rules/band_plans.h"
#include "ltr/k7185/rules/channel_plan.h"
#include "ltr/k7185/rules/signalling.h"
#include "ltr/k7185/rules/system_store.h"
#include "platform/text.h"

namespace kpt::k7185 {
namespace {

// What is wrong, if anything is.
using Finding = std::optional<std::string>;

constexpr const char* InvalidRepeaterChannel = "Invalid Repeater Channel Number.";
constexpr const char* InvalidGroupChannel = "Invalid Conventional Channel Number.";

std::string Message(const SYSTEM_RECORD& system, const char* text) {
  return Format("ERROR! System %d :\n\n%s", system.number, text);
}

std::string Message(const SYSTEM_RECORD& system, const GROUP_RECORD& group, const std::string& text) {
  return Format("ERROR! System %d : Group %d\n\n%s", system.number, group.groupNumber, text.c_str());
}

Finding CheckRepeaters(FI_LIST& db, const SYSTEM_RECORD& system) {
  const std::vector<int> channels = system.GetChannels();
  if (channels.empty()) return Message(system, "No repeaters defined.");
  if (system.repeaters.at(system.homeChannel - 1).channel == 0) {
    return Message(system, "Home channel repeater does not have a programmed channel number.");
  }
  for (const int channel : channels) {
    if (!HasFrequencies(db, channel)) return Message(system, InvalidRepeaterChannel);
  }
  return std::nullopt;
}

Finding CheckLtrGroup(const GROUP_RECORD& group) {
  if (!IsLtrId(group.decodeID)) return "Invalid Decode Id.";
  if (!IsLtrId(group.encodeID)) return "Invalid Encode Id.";
  return std::nullopt;
}

Finding Normalise(std::string& text, const char* name) {
  const Subaudible id = Subaudible::Parse(text);
  if (id.fault == Subaudible::Fault::UnknownTone) return Format("Invalid CTCSS %s Code.", name);
  if (id.fault != Subaudible::Fault::None)
    return Format("Invalid DCS %s Code.  DCS must be entered as a 3 digit Octal number.", name);
  text = id.normalised;
  return std::nullopt;
}

Finding CheckConventionalGroup(FI_LIST& db, GROUP_RECORD& group) {
  if (group.convChannel == 0 || !HasFrequencies(db, group.convChannel)) return InvalidGroupChannel;
  if (Subaudible::Parse(group.decodeID).ClashesWith(Subaudible::Parse(group.encodeID))) {
    return "The Encode and Decode Id's are not of the same type.  One is CTCSS and the other is DCS.  It is not valid "
           "for one code type to be CTCSS and the other to be DCS or DCS Inverse.  It is valid for one to be DCS and "
           "the other DCS Inverse.";
  }
  if (Finding finding = Normalise(group.decodeID, "Decode")) return finding;
  return Normalise(group.encodeID, "Encode");
}

Finding CheckSystem(FI_LIST& db, SYSTEM_RECORD& system) {
  if (Finding finding = system.isLtr ? CheckRepeaters(db, system) : std::nullopt) return finding;
  for (GROUP_RECORD& group : system.groups) {
    const Finding finding = system.isLtr ? CheckLtrGroup(group) : CheckConventionalGroup(db, group);
    if (finding) return Message(system, group, *finding);
  }
  return std::nullopt;
}

Finding CheckSystems(FI_LIST& db) {
  std::vector<SYSTEM_RECORD*> systems;
  for (SYSTEM_RECORD& system : StoreOf(db).systems) systems.push_back(&system);
  if (systems.empty())
    return "ERROR! There are no systems defined.  Define at least 1 system in the Systems Definitions Page.";
  std::ranges::sort(systems, {}, &SYSTEM_RECORD::rank);
  for (SYSTEM_RECORD* system : systems) {
    if (Finding finding = CheckSystem(db, *system)) return finding;
  }
  return std::nullopt;
}

}  // namespace

Verdict CurrentSystemTypeCheck(FI_LIST& db) {
  SaveCurrentSystem(db);
  const Finding finding = CheckSystems(db);
  LoadCurrentSystem(db);
  return finding ? db.Refuse(*finding) : Verdict::Accept;
}

void RequireBandChannels(FI_LIST& db) {
  const auto lacking = [&db](int channel) { return channel != 0 && BandChannelToFrequency(db, channel) == 0; };
  for (const SYSTEM_RECORD& system : StoreOf(db).systems) {
    if (system.isLtr && std::ranges::any_of(system.GetChannels(), lacking))
      throw PackRefused(Message(system, InvalidRepeaterChannel));
    for (const GROUP_RECORD& group : system.groups) {
      if (!system.isLtr && lacking(group.convChannel)) throw PackRefused(Message(system, group, InvalidGroupChannel));
    }
  }
}

}  // namespace kpt::k7185
