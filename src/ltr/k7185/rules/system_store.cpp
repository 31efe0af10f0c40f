#include "ltr/k7185/rules/system_store.h"

#include <algorithm>
#include <utility>

namespace kpt::k7185 {
namespace {

constexpr NumberId IdFields[] = {blockDecodeStartID, blockDecodeStopID, txInhibitStartID,
                                 txInhibitStopID,    priorityGroup1ID,  priorityGroup2ID};

// Calls `visit` with each value of the system, its field and the row in which that shows it.
void ForEachValue(auto& system, auto visit) {
  visit(system.area, area, 0);
  visit(system.homeChannel, homeChannel, 0);
  visit(system.borderOffset, borderOffset, 0);
  visit(system.systemLockout, systemLockout, 0);
  visit(system.groupScanning, groupScanning, 0);
  visit(system.priorityDecodeIndic, priorityDecodeIndic, 0);
  for (std::size_t i = 0; i < system.ids.size(); ++i) visit(system.ids[i], IdFields[i], 0);

  for (const int index : Indexes(MaxRepeaters)) {
    auto& repeater = system.repeaters[index];
    const RepeaterFields& fields = RepeaterColumns[index % RepeatersPerRow];
    visit(repeater.channel, fields.channel, index / RepeatersPerRow);
    visit(repeater.ricRptr, fields.ricRptr, index / RepeatersPerRow);
    visit(repeater.borderOffset, fields.borderOffset, index / RepeatersPerRow);
  }

  for (int row = 0; auto& group : system.groups) {
    visit(group.groupNumber, groupData_groupNumber, row);
    visit(group.decodeID, groupData_decodeID, row);
    visit(group.encodeID, groupData_encodeID, row);
    visit(group.idType, groupData_idType, row);
    visit(group.scanList, groupData_scanList, row);
    visit(group.receivedCallIndic, groupData_receivedCallIndic, row);
    visit(group.extAlert, groupData_extAlert, row);
    visit(group.talkAround, groupData_talkAround, row);
    visit(group.convChannel, groupData_convChannel, row);
    visit(group.txInhibit, groupData_txInhibit, row);
    visit(group.borderOffsetGroup, groupData_borderOffsetGroup, row);
    ++row;
  }
}

SYSTEM_RECORD* FindCurrentSystem(FI_LIST& db) { return StoreOf(db).FindSystem(db[currentSystem].GetValue()); }

SYSTEM_RECORD NewSystem(const SYSTEM_STORE& store, int number) {
  SYSTEM_RECORD system{.number = number, .groups = {GROUP_RECORD{}}};
  while (std::ranges::count(store.systems, system.rank, &SYSTEM_RECORD::rank) != 0) ++system.rank;
  return system;
}

}  // namespace

std::vector<int> SYSTEM_RECORD::GetChannels() const {
  std::vector<int> channels;
  if (isLtr) {
    for (const REPEATER_ENTRY& repeater : repeaters) channels.push_back(repeater.channel);
  } else {
    for (const GROUP_RECORD& group : groups) channels.push_back(group.convChannel);
  }
  std::erase(channels, 0);
  return channels;
}

SYSTEM_RECORD* SYSTEM_STORE::FindSystem(int number) {
  const auto found = std::ranges::find(systems, number, &SYSTEM_RECORD::number);
  return found == systems.end() ? nullptr : &*found;
}

int SYSTEM_STORE::CountAllGroups() const {
  std::size_t count = 0;
  for (const SYSTEM_RECORD& system : systems) count += system.groups.size();
  return static_cast<int>(count);
}

void SYSTEM_STORE::EnforceGroupLimit() {
  std::size_t spare = MaxGroups - systems.size();
  for (SYSTEM_RECORD& system : systems) {
    system.groups.resize(std::min(system.groups.size(), 1 + spare));
    spare -= system.groups.size() - 1;
  }
}

void SyncSystemCount(FI_LIST& db) {
  SYSTEM_STORE& store = StoreOf(db);
  std::vector<SYSTEM_RECORD> listed;
  for (const int row : db[systemList].Rows()) {
    const int number = db[systemList_systemNumber].GetValue(row);
    const SYSTEM_RECORD* known = store.FindSystem(number);
    listed.push_back(known ? *known : NewSystem(store, number));
  }
  store.systems = std::move(listed);
  if (!FindCurrentSystem(db)) ShowSystem(db, store.systems.front());
}

void SaveCurrentSystem(FI_LIST& db) {
  SYSTEM_RECORD* system = FindCurrentSystem(db);
  if (!system) return;
  system->groups.resize(db[groupData].GetRowCount());
  ForEachValue(*system, [&db](auto& value, auto field, int row) { value = db[field].GetValue(row); });
}

void LoadCurrentSystem(FI_LIST& db) {
  if (const SYSTEM_RECORD* system = FindCurrentSystem(db)) ShowSystem(db, *system);
}

void ShowSystem(FI_LIST& db, const SYSTEM_RECORD& system) {
  ShowSystemHeading(db, system);
  db[groupData].SetRowCount(static_cast<int>(system.groups.size()));
  ForEachValue(system, [&db](const auto& value, auto field, int row) { db[field].SetValue(value, row); });
  db[borderOffsetGP].SetValue(system.borderOffset);
}

void ShowSystemHeading(FI_LIST& db, const SYSTEM_RECORD& system) {
  for (const NumberId field : {currentSystem, currentSystemGP}) db[field].SetValue(system.number);
  for (const ChoiceId field : {currentSystemType, currentSystemTypeGP}) db[field].SetValue(system.isLtr);
}

}  // namespace kpt::k7185
