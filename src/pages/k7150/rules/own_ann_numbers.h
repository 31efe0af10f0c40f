// ANN numbers under the numbering model and the fleet structure that the database holds.
#pragma once

#include <optional>
#include <string_view>

#include "pages/k7150/fields.h"
#include "pages/k7150/rules/ann_number.h"
#include "pages/k7150/rules/fleet.h"

namespace kpt::k7150 {

// One element of a text field.
struct TextCell {
  TextId field;
  int element = 0;
};

// Where the ANN number of a row of the own group addresses is kept.
TextCell GroupAnnCell(FI_LIST& db, int row);

// Gives only a valid number.
std::optional<NP_ANN_NUMBER> ParseAnnNumber(FI_LIST& db, TextCell cell);
// An address that has no ANN number leaves the text as it is.
void SetAnnTextFromPrefixIdent(FI_LIST& db, TextCell cell, Address address);

// The own individual number, or that of the first own group.
std::optional<NP_ANN_NUMBER> OwnAnnNumber(FI_LIST& db, Party party);
// Also of a number that is not valid: 0 if it has the wrong length, -1 if the prefix is out of range.
int GetOwnIndAnnPrefix(FI_LIST& db);

// The fleet that the radio is given. Under ANN it is that of the own number, and all 0 unless that is valid.
Fleet OwnFleet(FI_LIST& db, Party party);
int OwnFleetPrefix(FI_LIST& db);
bool HasOwnFleet(FI_LIST& db, Party party);

// What to tell the user about a text that is no valid number. It is empty for the one fault that has no message.
using AnnFault = std::optional<std::string_view>;
AnnFault FindAnnFault(FI_LIST& db, TextCell cell);
// An own number must also be of the right party, or else "0" for none.
AnnFault FindOwnAnnFault(FI_LIST& db, TextCell cell, Party party);
Verdict RefuseOnFault(FI_LIST& db, AnnFault fault);
// Under another dialling scheme the number is locked and not used, so whatever a radio has left in it passes.
Verdict CheckOwnAnnNumberInUse(FI_LIST& db, TextCell cell, Party party);

}  // namespace kpt::k7150
