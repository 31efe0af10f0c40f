/*
 * Checks what happens to wrong values when a page is closed, and in the final validation that runs
 * without an open page. Closing asks whether to validate: Yes runs the checks and keeps the page
 * open at a fault, No closes it regardless. Wrong values are put straight into the database, which
 * accepts them, so that only the validation can find them. Refusals come from bounds, from field
 * checks in the schema, or from the check of the whole form.
 */
#include "fields/sample_page.h"

namespace kpt::sample {
namespace {

using Validation = PageTest;

constexpr kit::Key Yes{U'y'};
constexpr kit::Key No{U'n'};

TEST_F(Validation, AWrongValueKeepsThePageOpenAtItsField) {
  Db()[channels].SetRowCount(5);
  // Rows 0 to 3 all hold 101, which is in range, and only the last holds 7. Once that is corrected
  // the page closes without a message, so repeated numbers are no fault here.
  for (const int row : Db()[channels].Rows()) Db()[channels_number].SetValue(row == 4 ? 7 : 101, row);
  Open();
  Press({keys::Escape});
  EXPECT_TRUE(Shows("Perform Validation?"));
  Press({Yes});
  EXPECT_EQ(TakeMessages(), "ERROR! Out of bounds - 7 is less than 101");
  EXPECT_EQ(Focus(), "channels_number 4");
  EXPECT_TRUE(Shows("7    / 450.00000"));

  Type("110");
  Press({keys::Enter, keys::Escape, Yes});
  EXPECT_EQ(TakeMessages(), "");
  EXPECT_EQ(windows.Top(), nullptr);
}

TEST_F(Validation, GoesToARefusedTextOrNumberButNotToAChoiceOrButton) {
  FieldId refused;
  const auto refuse = [&](FieldId field) {
    // The field is copied because the parameter is gone by the time the check runs. The refused
    // field is captured by reference, so the loop below can change which check objects without
    // touching the schema again.
    return [&, field](FI_LIST& db) { return refused == field ? db.Refuse("Wrong") : Verdict::Accept; };
  };
  schema[name].check = refuse(name);
  schema[timer].check = refuse(timer);
  schema[power].check = refuse(power);
  schema[channels_scan].check = refuse(channels_scan);
  Db()[channels].SetRowCount(2);
  struct Case {
    FieldId field;
    const char* focus;
  };
  for (const auto& [field, focus] : {Case{name, "name"},
                                     {timer, "tones"},
                                     {power, "tones"},
                                     {channels_scan, "tones"},
                                     {channels_number, "channels_number 1"}}) {
    Open();
    TabTo("tones");
    // Set only after tabbing to the start position, since a refusing check would object as soon as
    // Tab left its field.
    refused = field;
    // Row 1 holds a number out of bounds in the last case only. In the others 102 keeps the bounds
    // quiet, so the message must come from the refusing check.
    Db()[channels_number].SetValue(field == channels_number ? 7 : 102, 1);
    Press({keys::Escape, Yes});
    EXPECT_THAT(TakeMessages(), testing::AnyOf("Wrong", "ERROR! Out of bounds - 7 is less than 101"));
    EXPECT_EQ(Focus(), focus);
    // Lifts the refusal, because the next round opens the page anew and tabs across these fields
    // before it picks its own.
    refused = {};
    Press({keys::Escape, No});
  }
}

// Both values are out of range, but one message comes at a time: delay is reported first, and
// serial only after delay is corrected. The focus stays on level, as neither field can take it.
// Declining closes the page with serial still at 1000.
TEST_F(Validation, CoversFieldsThatCannotBeEditedUnlessItIsDeclined) {
  Db()[delay].SetValue(100);
  Db()[serial].SetValue(1000);
  Open();
  Press({keys::Escape, Yes});
  EXPECT_EQ(TakeMessages(), "ERROR! Out of bounds - 100 is greater than 99");
  Db()[delay].SetValue(0);
  Press({keys::Escape, Yes});
  EXPECT_EQ(TakeMessages(), "ERROR! Out of bounds - 1000 is greater than 999");
  EXPECT_EQ(Focus(), "level");

  Press({keys::Escape, No});
  EXPECT_EQ(windows.Top(), nullptr);
}

TEST_F(Validation, TheSystemMenuEntersWhatWasTypedAndEscSaysThatItDoesNot) {
  Open();
  Type("20");
  Press({keys::Escape});
  EXPECT_TRUE(Shows("Not entered: \"20\""));
  // This Escape answers the question and also drops the typed text: the field shows 10 again, and
  // the next question no longer mentions anything left out.
  Press({keys::Escape});
  EXPECT_EQ(FocusText(), "10");
  Press({keys::Escape});
  EXPECT_FALSE(Shows("Not entered"));
  Press({No});
  EXPECT_EQ(Db()[level].GetValue(), 10);

  Open();
  Type("20");
  // Closing through the system menu enters the 20 before the question comes up, so even No leaves
  // 20 in the database.
  Press({Alt(keys::Space), {U'c'}, No});
  EXPECT_EQ(Db()[level].GetValue(), 20);
  EXPECT_EQ(windows.Top(), nullptr);
}

TEST_F(Validation, TheFinalOneRunsChecksOnlyAndThePagesOwnLast) {
  // Final validation must not have side effects, so a changed rule that runs at all fails the
  // test.
  schema[level].changed = schema[power].changed = [](FI_LIST& /*db*/, FieldEvent /*event*/) {
    ADD_FAILURE() << "a changed rule ran";
    return Verdict::Accept;
  };
  form.check = [](FI_LIST& db) { return db[level].GetValue() == 10 ? db.Refuse("Whole page") : Verdict::Accept; };
  windows.Add(std::make_unique<WN_PAGE>(services, PageOptions{}));
  services.program.finalValidationActive = true;
  const auto validate = [&] {
    // The page is built only for this call and never added to the window manager. A refusal must
    // come with a message and an acceptance without one.
    const Verdict verdict = WN_DATA_PAGE(services, Db(), form).ValidateForFinal();
    const std::string message = TakeMessages();
    EXPECT_EQ(verdict == Verdict::Accept, message.empty());
    return message;
  };

  // Level is still 10, so the form's check would refuse as well, but the field's refusal comes
  // first and alone. The %s has to arrive as it stands, which shows that the text is not used as a
  // format.
  Db()[name].SetValue("X");
  EXPECT_EQ(validate(), "Bad %s");
  Db()[name].SetValue("A");
  EXPECT_EQ(validate(), "Whole page");
  Db()[level].SetValue(15);
  // The 0 is stored in a row that is then removed, so the validation has to pass over values
  // outside the current row count.
  Db()[channels_number].SetValue(0);
  Db()[channels].SetRowCount(0);
  EXPECT_EQ(validate(), "");
  EXPECT_EQ(Db()[power].GetValueText(), "Low");
  EXPECT_FALSE(services.program.dataChanged);
}

// A plain page without data closes on Alt+F4 with no question about validation.
TEST_F(Validation, ADialogClosesAtOnce) {
  windows.Add(std::make_unique<WN_PAGE>(services, PageOptions{.title = "Dialog", .area = {5, 5, 30, 8}}));
  Press({Alt(keys::F(4))});
  EXPECT_EQ(windows.Top(), nullptr);
}

}  // namespace
}  // namespace kpt::sample
