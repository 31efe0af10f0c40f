/*
 * Keeps the fitted boards compatible, opens the pages and fields they need, and converts them to
 * and from the item. A change handler passes BoardChanged the function that updates the dependent
 * pages or fields, which runs only if the boards fit together. Packing and unpacking split at
 * BitForEachBoard: from there on a table of flags does the work, and below it a single code has to
 * express the boards.
 */
#include "pages/k7150/rules/option_boards.h"

#include "fields/common_rules.h"
#include "pages/k7150/fields.h"
#include "platform/text.h"

namespace kpt::k7150 {
namespace {

constexpr Version BitForEachBoard{5, 1};
constexpr Flag Boards[] = {
    {handsfreeInterface, 0}, {map27Interface, 1}, {lineInterface, 2}, {signallingInterface, 3}, {scrambleInterface, 4}};

// The values are the codes in the item and must fit in BoardCodeMask, so there is no room for a
// fifth.
enum BoardCode { NoBoard, HandsfreeBoard, DataBoard, SignallingBoard };
constexpr int BoardCodeMask = 0x03;

struct Board {
  const char* name;
  bool fitted;
};

bool HasDataBoard(FI_LIST& db) { return db[map27Interface].IsOn() || db[lineInterface].IsOn(); }
// A type other than "Single Port" counts as dual.
bool IsDualPort(FI_LIST& db) { return db[UIMType].GetValueText() != "Single Port"; }

Verdict CheckBoardsFitTogether(FI_LIST& db) {
  const Board handsfree{"Handsfree interface", db[handsfreeInterface].IsOn()};
  // The MAP27 board conflicts with others only as a dual port, which is why a change of UIMType
  // needs the same check.
  const Board dualPort{"Map 27 dual port", db[map27Interface].IsOn() && IsDualPort(db)};
  const Board line{"Line interface", db[lineInterface].IsOn()};
  const Board signalling{"Signalling interface", db[signallingInterface].IsOn()};
  const Board scramble{"Scramble", db[scrambleInterface].IsOn()};
  // The signalling interface conflicts with the scramble board alone. The first pair found is the
  // one reported.
  const std::pair<Board, Board> conflicts[] = {
      {handsfree, dualPort}, {handsfree, line}, {handsfree, scramble},  {dualPort, line},
      {dualPort, scramble},  {line, scramble},  {signalling, scramble},
  };
  for (const auto& [one, other] : conflicts) {
    if (one.fitted && other.fitted) {
      return db.Refuse(Format("ERROR! The %s and %s boards can not be fitted together.", one.name, other.name));
    }
  }
  return Verdict::Accept;
}

Verdict BoardChanged(FI_LIST& db, FieldEvent event, void (*follow)(FI_LIST& db)) {
  // Other events pass unchecked and do not update the dependent pages.
  if (!IsEntry(event)) return Verdict::Accept;
  const Verdict verdict = CheckBoardsFitTogether(db);
  if (verdict == Verdict::Accept) follow(db);
  return verdict;
}

// The conversion's field must be an FI_CHOICE, or the cast throws std::bad_cast.
FI_CHOICE& HandsfreeOf(const Conversion& c) { return dynamic_cast<FI_CHOICE&>(c.field); }

BoardCode GetBoardCode(const Conversion& c) {
  // One code can name only one kind of board, so the order of these tests ranks them: a data board
  // goes before signalling, and signalling before handsfree.
  if (HasDataBoard(c.db)) return DataBoard;
  if (c.db[signallingInterface].IsOn()) return SignallingBoard;
  return HandsfreeOf(c).IsOn() ? HandsfreeBoard : NoBoard;
}

}  // namespace

void SetDataPagesEnabled(FI_LIST& db, bool enabled) {
  db.EnablePageMenuItem(enabled, "Unit - UIM Setup");
  db.EnablePageMenuItem(enabled, "Unit - Data Parameters");
}

void EnableDataPages(FI_LIST& db) { SetDataPagesEnabled(db, HasDataBoard(db)); }

void EnableUimSetupPage(FI_LIST& db) {
  SetEnabled(db, {baudRate_PortB, bitsPerCharPortB, numStopBitsPortB, parityPortB, handshakingModePortB, xOn, xOff},
             IsDualPort(db));
}

Verdict HandsfreeInterfaceChanged(FI_LIST& db, FieldEvent event) { return BoardChanged(db, event, EnableDataPages); }
Verdict UIMTypeChanged(FI_LIST& db, FieldEvent event) { return BoardChanged(db, event, EnableUimSetupPage); }

void HandsfreeInterfacePack(const Conversion& c) { PackOptionBoards(c, Boards); }
void HandsfreeInterfaceUnpack(const Conversion& c) { UnpackOptionBoards(c, Boards); }

void PackOptionBoards(const Conversion& c, std::span<const Flag> boards) {
  c.item.Append(c.version >= BitForEachBoard ? PackFlags(c.db, boards) : GetBoardCode(c));
}

void UnpackOptionBoards(const Conversion& c, std::span<const Flag> boards) {
  if (c.version >= BitForEachBoard) return UnpackFlags(c.db, boards, c.item.GetData(0));
  const int code = c.item.GetData(0) & BoardCodeMask;
  HandsfreeOf(c).SetValue(code == HandsfreeBoard);
  // The code does not tell the MAP27 board from the line interface, so a 2 switches both on.
  c.db[map27Interface].SetValue(code == DataBoard);
  c.db[lineInterface].SetValue(code == DataBoard);
  c.db[signallingInterface].SetValue(code == SignallingBoard);
}

}  // namespace kpt::k7150
