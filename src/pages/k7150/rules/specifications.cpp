#include "pages/k7150/rules/specifications.h"

#include "fields/fi_list.h"
#include "pages/k7150/fields.h"
#include "pages/k7150/rules/display_text.h"

namespace kpt::k7150 {

Verdict DatabaseToProgramCheck(FI_LIST& db) {
  if (!db[networkOneEnabled].IsOn() && !db[networkTwoEnabled].IsOn()) {
    return db.Refuse("ERROR! Must enable at least one network.");
  }
  const ChoiceId network = db[databaseToProgram].GetValue() == 1 ? networkOneEnabled : networkTwoEnabled;
  return db[network].IsOn() ? Verdict::Accept : db.Refuse("ERROR! Cannot program a disabled network.");
}

Verdict DatabaseToProgramChanged(FI_LIST& db, FieldEvent /*event*/) {
  db[databaseToProgramField].SetValue(db[databaseToProgram].GetValue());
  return Verdict::Accept;
}

Verdict NetworkNameChanged(FI_LIST& db, FieldEvent event) {
  return CheckDisplayText(db, event, networkName,
                          "ERROR! NETWORK NAME may include the characters 'A' - 'Z','0' - '9', '*', '/', '\\', '+', "
                          "'-', '<', '>' and space.");
}

}  // namespace kpt::k7150
