/*
 * Ties the function button's call string and output fields to the function chosen for it, checks
 * the page's texts and converts two small items.
 */
#include "pages/k7150/rules/miscellaneous_controls.h"

#include "fields/fi_list.h"
#include "pages/k7150/fields.h"
#include "pages/k7150/rules/call_strings.h"
#include "pages/k7150/rules/display_text.h"

namespace kpt::k7150 {
namespace {

constexpr Version HasResetAfterError{4, 0};
constexpr int AllBits = 0xFF;
constexpr int ResetAfterErrorMask = 0x04;
constexpr int SuppressTonesBit = 2;

// Goes by the display text of the choice, so a choice that is renamed must be renamed here as
// well.
bool ButtonMakesCall(FI_LIST& db) { return db[fcnButtonFcn].GetValueText() == "Preset Call"; }
bool ButtonDrivesOutput(FI_LIST& db) { return db[fcnButtonFcn].GetValueText() == "Auxiliary Output"; }

}  // namespace

void EnableMiscellaneousControlsPage(FI_LIST& db) {
  db[fcnButtonCallStr].SetEnabled(ButtonMakesCall(db));
  db[fcnButtonOpn].SetEnabled(ButtonDrivesOutput(db));
}

Verdict FcnButtonFcnChanged(FI_LIST& db, FieldEvent /*event*/) {
  // Auxiliary Output keeps the call string, though its field is then disabled. A function other
  // than these two clears it.
  if (!ButtonMakesCall(db) && !ButtonDrivesOutput(db)) db[fcnButtonCallStr].SetValue("");
  EnableMiscellaneousControlsPage(db);
  return Verdict::Accept;
}

Verdict FcnButtonCallStrCheck(FI_LIST& db) {
  return CheckCallStringChars(db, fcnButtonCallStr, "FCN BUTTON CALL STRING");
}

Verdict PwrUpMsgChanged(FI_LIST& db, FieldEvent event) {
  return CheckDisplayText(db, event, pwrUpMsg,
                          "ERROR! POWER-UP MESSAGE may include the characters 'A' - 'Z', '0' - '9', '*', '/', '\\', "
                          "'+', '-', '<', '>' and space.");
}

void ManfCodeItem106Pack(const Conversion& c) {
  // Gives FF below 4.00 and FB from then on.
  c.item.Append(c.version < HasResetAfterError ? AllBits : AllBits & ~ResetAfterErrorMask);
}

void SuppressAllSoundTonesUnpack(const Conversion& c) {
  c.db[suppressAllSoundTones].SetValue(c.item.GetData(0) >> SuppressTonesBit & 1);
}

}  // namespace kpt::k7150
