/*
 * Reads, writes and checks ANN numbers, and gives the radio's own fleet under either kind of
 * numbering. A text becomes a number in steps: its prefix is parsed under the numbering model, the
 * prefix finds a fleet structure, and the two together give an NP_ANN_NUMBER with a status.
 * ParseAnnNumber yields nothing if a step fails, whereas FindAnnFault repeats the steps to name
 * the failure. OwnFleet, OwnFleetPrefix and HasOwnFleet choose between the ANN number and the
 * numbered fleet, so that callers need not know which is in use.
 */
#include "pages/k7150/rules/own_ann_numbers.h"

#include "fields/fi_list.h"
#include "pages/k7150/rules/ann_fleet_structure.h"
#include "pages/k7150/rules/rule_traits.h"

namespace kpt::k7150 {
namespace {

using Status = NP_ANN_NUMBER::Status;

constexpr std::string_view NoAddress = "0";

std::string TextOf(FI_LIST& db, TextCell cell) { return db[cell.field].GetValue(cell.element); }

// No value means no fault. OutsideStructure is a fault without a message, so its text is empty and
// must not be taken for success.
AnnFault FaultOf(Status status) {
  switch (status) {
    case Status::Valid: break;
    case Status::OutsideStructure: return "";
    case Status::NonDigit: return "ERROR! ANN Interfleet CALL STRINGS may only contain the characters '0' - '9'.";
    case Status::WrongDigitCount:
      return "ERROR! Wrong number of digits in ANN Interfleet Call String for chosen numbering model.";
    case Status::BadPrefix:
      return "ERROR! Prefix out of range in ANN Interfleet Call String for the chosen numbering model.";
    case Status::NoSuchNumber: return "ERROR! The entered string does not represent an ANN Interfleet Number.";
    case Status::BadStructure:
      return "ERROR! The values of FPP and MEP for the prefix of the ANN Interfleet Number are inconsistent.  "
             "It is necessary that MEP < 10 - FPP.";
  }
  return std::nullopt;
}

}  // namespace

TextCell GroupAnnCell(FI_LIST& db, int row) {
  const std::span<const TextId> fields = TraitsOf(db).groupAnnFields;
  // Some programs keep each row's number in a field of its own, which is then read at element 0.
  // The others use the elements of one column. With separate fields, the row must be below their
  // number.
  return fields.empty() ? TextCell{ownGpAdr_ANN, row} : TextCell{fields[row]};
}

std::optional<NP_ANN_NUMBER> ParseAnnNumber(FI_LIST& db, TextCell cell) {
  const std::string text = TextOf(db, cell);
  const std::optional<int> prefix = NP_ANN_NUMBER::ParsePrefix(text, GetAnnModel(db));
  // Without a prefix there is nothing to look up, so a bad prefix and a missing structure both end
  // in no number.
  const std::optional<FleetStructure> structure = prefix ? FindFleetStructureBlock(db, *prefix) : std::nullopt;
  if (!structure) return std::nullopt;
  const NP_ANN_NUMBER number(text, *structure, GetAnnModel(db));
  return number.GetStatus() == Status::Valid ? std::optional(number) : std::nullopt;
}

void SetAnnTextFromPrefixIdent(FI_LIST& db, TextCell cell, Address address) {
  const std::optional<FleetStructure> structure = FindFleetStructureBlock(db, address.prefix);
  if (!structure) return;
  const NP_ANN_NUMBER number(address.prefix, address.ident, *structure, GetAnnModel(db));
  // The status is tested before the text is written, so an address that the structure cannot
  // express does not overwrite what is there.
  if (number.GetStatus() == Status::Valid) db[cell.field].SetValue(number.GetDialledString(), cell.element);
}

std::optional<NP_ANN_NUMBER> OwnAnnNumber(FI_LIST& db, Party party) {
  return ParseAnnNumber(db, party == Party::Individual ? TextCell{ANNownIndNum} : GroupAnnCell(db, 0));
}

int GetOwnIndAnnPrefix(FI_LIST& db) {
  const std::string text = db[ANNownIndNum].GetValue();
  // The length is tested first, which keeps 0 for a wrong length apart from -1 for a bad prefix.
  if (!NP_ANN_NUMBER::CheckDigitCount(text, GetAnnModel(db))) return 0;
  return NP_ANN_NUMBER::ParsePrefix(text, GetAnnModel(db)).value_or(-1);
}

Fleet OwnFleet(FI_LIST& db, Party party) {
  if (!UsesAnn(db)) return NumberedFleet(db, party);
  const std::optional<NP_ANN_NUMBER> number = OwnAnnNumber(db, party);
  return number ? Fleet{party, number->GetBaseIdent(), number->GetHighestInFleetNumber()} : Fleet{party};
}

int OwnFleetPrefix(FI_LIST& db) { return UsesAnn(db) ? GetOwnIndAnnPrefix(db) : GetOwnPrefix(db); }

bool HasOwnFleet(FI_LIST& db, Party party) {
  // Under ANN an invalid number counts as no fleet. Otherwise the individual fleet is taken to
  // exist, and a group fleet number of 0 means there is none.
  if (UsesAnn(db)) return OwnAnnNumber(db, party).has_value();
  return party == Party::Individual || db[ftGpNum].GetValue() != 0;
}

AnnFault FindAnnFault(FI_LIST& db, TextCell cell) {
  const std::string text = TextOf(db, cell);
  const AnnModel model = GetAnnModel(db);
  // The order decides which message the user sees: a text with both a letter and a wrong length is
  // reported for the letter.
  if (NP_ANN_NUMBER::ContainsNonDigit(text)) return FaultOf(Status::NonDigit);
  if (!NP_ANN_NUMBER::CheckDigitCount(text, model)) return FaultOf(Status::WrongDigitCount);

  const std::optional<int> prefix = NP_ANN_NUMBER::ParsePrefix(text, model);
  if (!prefix) return FaultOf(Status::BadPrefix);
  const std::optional<FleetStructure> structure = FindFleetStructureBlock(db, *prefix);
  if (!structure) {
    return "ERROR! There are no FPP or MEP definitions for the Prefix used in the ANN Interfleet Call String.";
  }
  // Gives no fault if the number turns out valid.
  return FaultOf(NP_ANN_NUMBER(text, *structure, model).GetStatus());
}

AnnFault FindOwnAnnFault(FI_LIST& db, TextCell cell, Party party) {
  // Tested before parsing, because "0" means no address and is not to be judged as a number.
  if (TextOf(db, cell) == NoAddress) return std::nullopt;
  const std::optional<NP_ANN_NUMBER> number = ParseAnnNumber(db, cell);
  // The text has failed to parse, so FindAnnFault goes over it again for the reason.
  if (!number) return FindAnnFault(db, cell);
  if (number->IsGroup() == (party == Party::Group)) return std::nullopt;
  return number->IsGroup() ? "ERROR! The ANN Interfleet Call String is a number of a group.  "
                             "Please enter the number of an individual radio."
                           : "ERROR! The ANN Interfleet Call String is a number of an individual radio. "
                             "Please enter the number of a group.";
}

Verdict RefuseOnFault(FI_LIST& db, AnnFault fault) {
  if (!fault) return Verdict::Accept;
  // A fault with an empty message still refuses the entry, but shows no text of its own.
  return fault->empty() ? Verdict::Refuse : db.Refuse(*fault);
}

Verdict CheckOwnAnnNumberInUse(FI_LIST& db, TextCell cell, Party party) {
  return UsesAnn(db) ? RefuseOnFault(db, FindOwnAnnFault(db, cell, party)) : Verdict::Accept;
}

}  // namespace kpt::k7150
