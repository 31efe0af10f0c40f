#include "releases/2.57/rules/option_boards.h"

#include "pages/k7150/rules/option_boards.h"
#include "releases/2.57/fields.h"

namespace kpt::r257 {
namespace {

constexpr Flag Boards[] = {{handsFreeInterface, 0}, {map27Interface, 1}, {lineInterface, 2}, {signallingInterface, 3}};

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
void HandsfreeInterfaceUnpack(const Conversion& c) { UnpackOptionBoards(c, Boards); }

}  // namespace kpt::r257
