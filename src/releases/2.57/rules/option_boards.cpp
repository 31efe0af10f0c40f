#include "releases/2.57/rules/option_boards.h"

#include "pages/k7150/rules/option_boards.h"
#include "releases/2.57/fields.h"

namespace kpt::r257 {
namespace {

constexpr Flag Boards[] = {{handsFreeInterface, 0}, {map27Interface, 1}, {lineInterface, 2}, {signallingInterface, 3}};

constexpr Version BitForEachBoard{5, 1};
constexpr int HighestBoardCode = 3;

}  // namespace

Verdict Map27InterfaceChanged(FI_LIST& db, FieldEvent /*event*/) {
  EnableDataPages(db);
  return Verdict::Accept;
}

Verdict UIMTypeChanged(FI_LIST& db, FieldEvent /*event*/) {
  EnableUimSetupPage(db);
  return Verdict::Accept;
}

void HandsfreeInterfacePack(const Conversion& c) { PackOptionBoards(c, Boards); }
// Before each board had a bit, a byte that is no board's code names no board.
void HandsfreeInterfaceUnpack(const Conversion& c) {
  if (c.version < BitForEachBoard && c.item.GetData(0) > HighestBoardCode) return UnpackFlags(c.db, Boards, 0);
  UnpackOptionBoards(c, Boards);
}

}  // namespace kpt::r257
