// The output that signals incoming calls outside the vehicle.
#pragma once

#include <span>

#include "database/item_map.h"

namespace kpt::k7150 {

// The rules that depend on which kinds of call a radio can tell apart.
struct ExternalAlert {
  std::span<const ChoiceId> callKinds;

  void Enable(FI_LIST& db) const;
  Verdict FollowSwitch(FI_LIST& db) const;
  Verdict FollowAllCalls(FI_LIST& db) const;
  // The switch for all calls has no bit of its own: it is on when every kind is.
  void DeriveAllCalls(FI_LIST& db) const;
};

void EnableAlertParametersPage(FI_LIST& db);

Verdict ExtAlertChanged(FI_LIST& db, FieldEvent event);
Verdict AlertOnAllCallsChanged(FI_LIST& db, FieldEvent event);

// Item 118, after the entries that place its bytes. An active time of 0 stands for a disabled alert.
void ExtAlertPack(const Conversion& c);
void ExtAlertUnpack(const Conversion& c);
void AlertOnAllCallsUnpack(const Conversion& c);

}  // namespace kpt::k7150
