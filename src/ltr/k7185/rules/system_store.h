// All systems of the radio with their groups. The pages System Data and Group Data show one of them, the current
// system, and their fields are its working copy: its record is stale until it is next saved.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "fields/fi_list.h"
#include "ltr/k7185/fields.h"

namespace kpt::k7185 {

inline constexpr int MaxSystems = 10;
inline constexpr int HighestSystemNumber = 16;
inline constexpr int MaxRepeaters = 20;
inline constexpr int MaxGroupsOfSystem = 10;
inline constexpr int MaxGroups = 24;
inline constexpr int HighestLtrId = 250;

enum IdType { DispatchId, InterconnectId, TranspondId };

// In the three records, a member named like a field holds that field's number or radio code.
struct REPEATER_ENTRY {
  int channel = 0;  // 0 where the system has no repeater of this number.
  int ricRptr = 0;
  int borderOffset = 0;
};

struct GROUP_RECORD {
  int groupNumber = 1;
  std::string decodeID;
  std::string encodeID;
  int idType = DispatchId;
  int scanList = 1;
  int receivedCallIndic = 0;
  int extAlert = 0;
  int talkAround = 0;
  int convChannel = 0;
  int txInhibit = 0;
  int borderOffsetGroup = 0;
};

struct SYSTEM_RECORD {
  int number = 0;
  bool isLtr = true;
  int rank = 0;       // Its turn in the validation: the lowest that was free when it was added.
  int spareFlag = 0;  // No page shows it. It goes back to the radio as it came.

  int area = 0;
  int homeChannel = 1;  // The number of a repeater, from 1.
  int borderOffset = 0;
  int systemLockout = 0;
  int groupScanning = 0;
  int priorityDecodeIndic = 0;
  std::array<int, 6> ids{};  // Start and stop of block decode and of transmit inhibit, and the two priority groups.
  std::array<REPEATER_ENTRY, MaxRepeaters> repeaters;
  std::vector<GROUP_RECORD> groups;

  // Those that are set: of the repeaters in an LTR system, of the groups in a conventional one.
  std::vector<int> GetChannels() const;
};

struct SYSTEM_STORE {
  std::vector<SYSTEM_RECORD> systems;  // In the order of the System Definitions page.

  SYSTEM_RECORD* FindSystem(int number);
  int CountAllGroups() const;
  // Drops groups from the end until the radio can hold them. Every system keeps one.
  void EnforceGroupLimit();
};

inline SYSTEM_STORE& StoreOf(FI_LIST& db) { return db.State<SYSTEM_STORE>(); }

// Adds and removes systems to match the System Definitions. If the current one has gone, the first takes its place.
void SyncSystemCount(FI_LIST& db);

// From the fields to the store and back. A radio can come without any system, and then these do nothing.
void SaveCurrentSystem(FI_LIST& db);
void LoadCurrentSystem(FI_LIST& db);
// Puts the system on the pages, over whatever they hold.
void ShowSystem(FI_LIST& db, const SYSTEM_RECORD& system);
// Puts only its number and type there.
void ShowSystemHeading(FI_LIST& db, const SYSTEM_RECORD& system);

// The repeater table has four repeaters to a row, each in three columns.
struct RepeaterFields {
  NumberId channel;
  ChoiceId ricRptr;
  ChoiceId borderOffset;
};

inline constexpr int RepeatersPerRow = 4;
inline constexpr RepeaterFields RepeaterColumns[RepeatersPerRow] = {
    {rptrChannels_fccChannel1, rptrChannels_ricRptr1, rptrChannels_borderOffset1},
    {rptrChannels_fccChannel2, rptrChannels_ricRptr2, rptrChannels_borderOffset2},
    {rptrChannels_fccChannel3, rptrChannels_ricRptr3, rptrChannels_borderOffset3},
    {rptrChannels_fccChannel4, rptrChannels_ricRptr4, rptrChannels_borderOffset4},
};

}  // namespace kpt::k7185
