#include "pages/k7150/rules/specifications.h"

#include "fields/common_rules.h"
#include "pages/k7150/fields.h"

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
  if (!IsEntry(event)) return Verdict::Accept;
  MakeUpperCase(db, networkName);
  return CheckCharacters(db, networkName, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789*/-+\\<> ",
                         "ERROR! NETWORK NAME may include the characters 'A' - 'Z','0' - '9', '*', '/', '\\', '+', "
                         "'-', '<', '>' and space.");
}

void UnpackEndedText(const Conversion& c) {
  const std::string text = c.item.GetText();
  dynamic_cast<FI_STRING&>(c.field).SetValueCut(text.substr(0, text.size() - 1));
}

void NetworkNamePack(const Conversion& c) {
  c.item.AppendText(c.db[networkName].GetValue());
  c.item.Append(0);
}

}  // namespace kpt::k7150
