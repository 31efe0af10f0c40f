/*
 * Judges the group numbers and IDs of the current system. The system type picks the check: an LTR
 * system takes an ID from a fixed range, a conventional one a tone or code that Subaudible parses
 * and whose normalised form goes back into the row. The Changed rules judge just entries and let
 * other events pass. The limit on groups spans the stored systems, so the current one is saved
 * before they are counted.
 */
#include "ltr/k7185/rules/group_data.h"

#include "fields/common_rules.h"
#include "ltr/k7185/rules/signalling.h"
#include "ltr/k7185/rules/system_definitions.h"
#include "ltr/k7185/rules/system_store.h"
#include "platform/text.h"

namespace kpt::k7185 {
namespace {

// One of a group's two IDs, with the words by which messages name it.
struct IdColumn {
  TextId field;
  const char* name;
  const char* direction;
};

constexpr IdColumn Decode{groupData_decodeID, "Decode", "received"};
constexpr IdColumn Encode{groupData_encodeID, "Encode", "transmit"};

bool IsLtrSystem(FI_LIST& db) { return db[currentSystemType].GetValue() != 0; }

Verdict CheckGroupLimit(FI_LIST& db) {
  // Without this, the count would miss groups added on the page since the last save.
  SaveCurrentSystem(db);
  if (StoreOf(db).CountAllGroups() <= MaxGroups) return Verdict::Accept;
  return db.Refuse("ERROR! The maximum number of groups which may be defined is 24.");
}

Verdict CheckLtrId(FI_LIST& db, const IdColumn& column) {
  if (IsLtrId(CurrentValue(db, column.field))) return Verdict::Accept;
  return db.Refuse(Format("ERROR! %s Id has to be between 1 - 250 for LTR systems.", column.name));
}

Verdict CheckSubaudible(FI_LIST& db, const IdColumn& column) {
  const Subaudible id = Subaudible::Parse(CurrentValue(db, column.field));
  switch (id.fault) {
    case Subaudible::Fault::UnknownTone: return db.Refuse("ERROR! Invalid CTCSS frequency entered.");
    case Subaudible::Fault::NotOctal: return db.Refuse("ERROR! DCS must be entered as a 3 digit Octal number.");
    case Subaudible::Fault::UnknownDcs:
      return db.Refuse(Format("ERROR! Invalid DCS %s code entered.", column.direction));
    case Subaudible::Fault::None: break;
  }
  // Reached only without a fault, since the other cases return. It replaces the entered text, so
  // later reads see the normalised form.
  db[column.field].SetValue(id.normalised, db[groupData].GetCurrentRow());
  return Verdict::Accept;
}

Verdict CheckEncodeSubaudible(FI_LIST& db) {
  // A decode ID without a letter is left over from the system's time as an LTR system, and has no say.
  const std::string decode = CurrentValue(db, Decode.field);
  const bool lettered = decode.find_first_of("CD") != std::string::npos;
  // The clash is tested before the encode ID's own validity, so its message takes precedence.
  if (lettered && Subaudible::Parse(decode).ClashesWith(Subaudible::Parse(CurrentValue(db, Encode.field)))) {
    return db.Refuse("ERROR! Invalid Subaudible signalling type specified.");
  }
  return CheckSubaudible(db, Encode);
}

}  // namespace

// With one row the answer is 1 without a search. Otherwise the remainder turns 10 into 0 and
// leaves 1 to 9 alone.
std::int32_t GroupDataGroupNumberDefault(FI_LIST& db) {
  // The tenth group is number 0.
  return db[groupData].GetRowCount() == 1 ? 1 : LowestFreeNumber(db, groupData_groupNumber, 1) % MaxGroupsOfSystem;
}

Verdict GroupDataGroupNumberChanged(FI_LIST& db, FieldEvent event) {
  if (!IsEntry(event)) return Verdict::Accept;
  return CheckGroupLimit(db) == Verdict::Refuse ? Verdict::Refuse : CheckNumberIsFree(db, groupData_groupNumber);
}

// Unlike the Changed rules, this takes no event and tests the limit whenever it is called.
Verdict GroupDataDecodeIDCheck(FI_LIST& db) { return CheckGroupLimit(db); }
Verdict GroupDataDecodeIDChanged(FI_LIST& db, FieldEvent event) {
  return IsEntry(event) ? CheckDecodeID(db) : Verdict::Accept;
}
Verdict GroupDataEncodeIDChanged(FI_LIST& db, FieldEvent event) {
  return IsEntry(event) ? CheckEncodeID(db) : Verdict::Accept;
}

// Works on the current row, so a caller that wants another row judged must make that one current
// first.
Verdict CheckDecodeID(FI_LIST& db) { return IsLtrSystem(db) ? CheckLtrId(db, Decode) : CheckSubaudible(db, Decode); }
Verdict CheckEncodeID(FI_LIST& db) { return IsLtrSystem(db) ? CheckLtrId(db, Encode) : CheckEncodeSubaudible(db); }

}  // namespace kpt::k7185
