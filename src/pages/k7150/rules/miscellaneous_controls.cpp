#include "pages/k7150/rules/miscellaneous_controls.h"

#include "fields/common_rules.h"
#include "pages/k7150/fields.h"
#include "pages/k7150/rules/call_strings.h"

namespace kpt::k7150 {
namespace {

constexpr std::string_view DisplayCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789*/-+\\<> ";

constexpr Version HasResetAfterError{4, 0};
constexpr int AllBits = 0xFF;
constexpr int ResetAfterErrorMask = 0x04;
constexpr int SuppressTonesBit = 2;

bool ButtonMakesCall(FI_LIST& db) { return db[fcnButtonFcn].GetValueText() == "Preset Call"; }
bool ButtonDrivesOutput(FI_LIST& db) { return db[fcnButtonFcn].GetValueText() == "Auxiliary Output"; }

}  // namespace

void EnableMiscellaneousControlsPage(FI_LIST& db) {
  db[fcnButtonCallStr].SetEnabled(ButtonMakesCall(db));
  db[fcnButtonOpn].SetEnabled(ButtonDrivesOutput(db));
}

Verdict FcnButtonFcnChanged(FI_LIST& db, FieldEvent /*event*/) {
  if (!ButtonMakesCall(db) && !ButtonDrivesOutput(db)) db[fcnButtonCallStr].SetValue("");
  EnableMiscellaneousControlsPage(db);
  return Verdict::Accept;
}

Verdict FcnButtonCallStrCheck(FI_LIST& db) {
  return CheckCallStringChars(db, fcnButtonCallStr, "FCN BUTTON CALL STRING");
}

Verdict PwrUpMsgChanged(FI_LIST& db, FieldEvent event) {
  if (!IsEntry(event)) return Verdict::Accept;
  MakeUpperCase(db, pwrUpMsg);
  return CheckCharacters(db, pwrUpMsg, DisplayCharacters,
                         "ERROR! POWER-UP MESSAGE may include the characters 'A' - 'Z', '0' - '9', '*', '/', '\\', "
                         "'+', '-', '<', '>' and space.");
}

void PwrUpMsgPack(const Conversion& c) { c.item.AppendText(c.db[pwrUpMsg].GetValue() + '\0'); }

void PwrUpMsgUnpack(const Conversion& c) {
  const std::string text = c.item.GetText();
  c.db[pwrUpMsg].SetValueCut(text.substr(0, text.size() - 1));
}

void ManfCodeItem106Pack(const Conversion& c) {
  c.item.Append(c.version < HasResetAfterError ? AllBits : AllBits & ~ResetAfterErrorMask);
}

void SuppressAllSoundTonesUnpack(const Conversion& c) {
  c.db[suppressAllSoundTones].SetValue(c.item.GetData(0) >> SuppressTonesBit & 1);
}

}  // namespace kpt::k7150
