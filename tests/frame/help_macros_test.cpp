/*
 * Tests the macros in help texts, which stand between double quotes and are replaced by values
 * when a topic is shown. An evaluator works out sums and function calls against a live field
 * database. Mistakes go to the messenger, which here is the fixture itself, and the rest of the
 * text is still expanded. The expanded text may not be longer than the source, a limit that shapes
 * many of the expected results.
 */
#include <random>

#include "fields/sample_page.h"
#include "frame/help/macro_evaluator.h"
#include "frame/help/sy_help.h"

namespace kpt::sample {
namespace {

const std::string Syntax = "ERROR! Invalid function in Help System, possible syntax error";

class HelpMacros : public testing::Test, private Messenger {
 protected:
  // The padding makes room for a value that is longer than its macro.
  std::string Value(const std::string& macro) {
    // The blank after the closing quote is the one character that a macro swallows, so the bar
    // follows the value directly and marks its end.
    const std::string text = SY_HELP::ExpandMacros('"' + macro + "\" |" + std::string(60, ' '), db);
    return text.substr(0, text.find('|'));
  }

  std::vector<std::string> messages;
  // Declared before the database because its constructor takes it. The access level is also what
  // GET_ACCESS_LEVEL reports.
  ProgramState program{.accessLevel = 4};
  FI_LIST db{MakeSchema(), program, *this};

 private:
  void Report(std::string_view text) override { messages.emplace_back(text); }
  // Both kinds of message land in one list, so the tests see them in the order in which they
  // arise.
  void QueueFieldError(std::string text) override { Report(text); }
};

TEST_F(HelpMacros, ArithmeticRunsFromLeftToRightAndKeepsItsDecimalPlaces) {
  // There is no precedence: 2 + 3 * 4 is 5 * 4, and 1-11/4 is -10/4. A leading zero means octal,
  // so 010 is 8. Quotients carry seven significant digits, and decimal places once gained remain:
  // 1/4 is 0.25, times 4 gives 1.00. Dividing by zero leaves the left side as it was. Numbers that
  // are too large stop at a limit instead of wrapping round.
  const std::pair<const char*, const char*> cases[] = {
      {"2 + 3 * 4", "20"},
      {"010", "8"},
      {"1/3", "0.3333333"},
      {"10/3", "3.333333"},
      {"10/4", "2.5"},
      {"5/2+1", "3.5"},
      {"1/4*4", "1.00"},
      {"1/4-1", "-0.75"},
      {"1-11/4", "-2.5"},
      {"8/0", "8"},
      {"0/5", "0"},
      {"", ""},
      {"99999999999999999999", "2147483647"},
      {"2000000000*2000000000*2000000000+1", "99999999999999999"},
      {"1/1000000000/1000000000/7", "0.00000000000000000"},
  };
  for (const auto& [macro, value] : cases) EXPECT_EQ(Value(macro), value) << macro;
  EXPECT_THAT(messages, testing::IsEmpty());
}

TEST_F(HelpMacros, FunctionsGiveLiveValues) {
  // Inserting gives the table a second row, which becomes the current one and holds a frequency of
  // its own. The results can thus be told from those of row 0 and from the defaults.
  db[channels].InsertRow(0);
  db[channels].SetCurrentRow(1);
  db[channels_frequency].SetValue(451'012'500, 1);
  db[name].SetValue("CAB");
  db[power].SetValue(9);
  db[tones].SetNumberDisplayed(2);
  db[tones].NoteWidget();
  db.SetFocusedField({&db[channels_scan], 1});

  // GET_DATA returns the stored frequency in hertz and needs the division, while GET_DEFAULT_DATA
  // already gives 450 as displayed. A text value ends the arithmetic: in the last case CAB
  // discards the "5+" and the 7 is simply appended.
  const std::pair<const char*, const char*> cases[] = {
      {"GET_ACCESS_LEVEL()", "4"},
      {"GET_DATA( channels_frequency , 1 ) / 1000000", "451.0125"},
      {"GET_DATA(name,0)", "CAB"},
      {"GET_ENUM_STRING(timer,0)", "Disabled"},
      {"GET_DEFAULT_DATA(channels_frequency)", "450"},
      {"GET_DEFAULT_DATA(name)", "AB"},
      {"GET_DEFAULT_DATA(timer)", "0"},
      {"GET_DEFAULT_DATA(power)", ""},
      {"GET_UPPER_BOUND(level)-GET_LOWER_BOUND(level)", "250"},
      {"GET_BETWEEN_BOUND(channels_frequency)", "12500"},
      {"NUM_ENUM_IN_LIST(timer)", "2"},
      {"NUMBER_FIELDS_DISPLAYED(tones,0)", "2"},
      {"NUMBER_FIELDS_IN_LIST(tones)", "3"},
      {"GET_CURRENT_INDEX(tones)", "1"},
      {"GET_CURRENT_FIELD_IDENTIFIER(tones)", "channels_scan"},
      {"GET_CURRENT_FIELD_IDENTIFIER(level)", ""},
      {"GET_CURRENT_ROW(channels)", "1"},
      {"NUMBER_ROWS_IN_ARRAY(channels)", "2"},
      {"NUMBER_COLUMNS_IN_ARRAY(channels)", "3"},
      {"5+GET_DATA(name,0)7", "CAB7"},
  };
  for (const auto& [macro, value] : cases) EXPECT_EQ(Value(macro), value) << macro;
  EXPECT_THAT(messages, testing::IsEmpty());
}

TEST_F(HelpMacros, AMistakeIsReportedAndTheRestExpanded) {
  const struct {
    const char* macro;
    const char* value;
    std::vector<std::string> messages;
  } cases[] = {
      {"+3", "3", {Syntax}},
      {"3 4", "3", {Syntax}},
      {"3)", "3", {Syntax, "ERROR! Macro does not exist\n \"-1\""}},
      {"GET %s(level,0)", "", {"ERROR! Macro does not exist\n \"GET%s\""}},
      {"GET_DATA(nosuchfield,0)", "", {"ERROR! FieldIdentifier nosuchfield does not exist"}},
      {"GET_DATA(level)", "", {Syntax, "ERROR! FieldIdentifier -1 does not exist"}},
      {"GET_CURRENT_ROW(table2)", "", {"ERROR! ArrayIdentifier table2 does not exist"}},
      {"GET_DATA(level,-1)", "", {"ERROR! Incorrect index -2, index does not exist"}},
      {"GET_DATA(level,1)", "0", {"ERROR! Index 1 is invalid in FI_INTEGER::GetValue()"}},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(Value(each.macro), each.value) << each.macro;
    // Empties the list as it compares, so each case sees only its own messages.
    EXPECT_EQ(std::exchange(messages, {}), each.messages) << each.macro;
  }
}

TEST_F(HelpMacros, TheCharacterAfterAMacroIsDroppedAndTheTextNeverGrows) {
  // Of the two blanks before dB one is swallowed. The empty macro near the end gives nothing but
  // still swallows the x.
  EXPECT_EQ(SY_HELP::ExpandMacros("up to \"GET_UPPER_BOUND(level)\"  dB\"\"x.", db), "up to 255 dB.");
  EXPECT_EQ(SY_HELP::ExpandMacros("about \"2*3", db), "about 6");
  // The source has 12 characters. The value takes 9 of them, which leaves room for " of" and cuts
  // off the rest. In the next line the value itself is cut to the 5 characters of its macro.
  EXPECT_EQ(SY_HELP::ExpandMacros("\"1/3\"  of it", db), "0.3333333 of");
  EXPECT_EQ(SY_HELP::ExpandMacros("\"1/3\"", db), "0.333");
}

TEST_F(HelpMacros, NoJumbleCrashesOrFloodsTheUser) {
  const std::string pieces[] = {"\"",
                                "(",
                                ")",
                                ",",
                                "+",
                                "-",
                                "*",
                                "/",
                                "0",
                                "9",
                                "4294967296",
                                " ",
                                "level",
                                "name",
                                "channels",
                                "GET_DATA(",
                                "GET_DATA(timer,7)",
                                "GET_ENUM_STRING(",
                                "GET_CURRENT_ROW(",
                                "GET_UPPER_BOUND(",
                                "NUMBER_FIELDS_DISPLAYED(channels_scan,"};
  // The fixed seed makes each run produce the same texts, so a failure can be repeated. The
  // remainder is used because the standard fixes the generator's sequence but not the results of
  // its distributions.
  std::mt19937 random(1);
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    for (int count = 0; count < 100; ++count) text += pieces[random() % std::size(pieces)];
    // Two limits must hold for each text: it may not grow, and the number of messages stays within
    // the evaluator's cap however many mistakes it contains.
    ASSERT_LE(SY_HELP::ExpandMacros(text, db).size(), text.size()) << text;
    ASSERT_LE(std::ssize(std::exchange(messages, {})), MacroEvaluator::MostMessages) << text;
  }
}

}  // namespace
}  // namespace kpt::sample
