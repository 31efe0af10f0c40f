#include "releases/2.11/rules/specifications.h"

#include "pages/k7150/rules/option_boards.h"
#include "releases/2.11/fields.h"

namespace kpt::r211 {

void EnablePagesOfBoard(FI_LIST& db) { SetDataPagesEnabled(db, db[optBrdType].GetValueText() == "CCI/Line Interface"); }

Verdict OptBrdTypeChanged(FI_LIST& db, FieldEvent /*event*/) {
  EnablePagesOfBoard(db);
  return Verdict::Accept;
}

}  // namespace kpt::r211
