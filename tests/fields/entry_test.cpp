#include <array>

#include "fields/sample_page.h"

namespace kpt::sample {
namespace {

using testing::ElementsAre;
using Entry = PageTest;

TEST_F(Entry, TabVisitsWhatRulesLocksAndTheAccessLevelAllow) {
  services.program.accessLevel = 1;
  Db()[name].SetLocked();
  Open();
  Db()[power].EnableElement();
  std::vector<std::string> visited;
  for (int tabs = 0; tabs < 6; ++tabs) {
    Press({keys::Tab});
    visited.push_back(Focus());
  }
  EXPECT_THAT(visited,
              ElementsAre("timer", "channels_number", "channels_frequency", "channels_scan", "tones", "level"));
}

TEST_F(Entry, TabLeavesATableThatEndsThePageForItsFirstField) {
  form.elements.Remove({tones});
  Db()[channels].SetRowCount(2);
  Open();
  TabTo("channels_scan 1");
  Press({keys::Tab});
  EXPECT_EQ(Focus(), "level");
  Press({Shift(keys::Tab)});
  EXPECT_EQ(Focus(), "channels_scan 1");
  Press({Ctrl(keys::Tab)});
  EXPECT_EQ(Focus(), "level");
}

TEST_F(Entry, FieldsTakeTheirFullWidthWhereTheLineHasRoom) {
  Open();
  const auto widthOf = [&](std::string_view field) {
    TabTo(field);
    return windows.Top()->Focused()->Area().width;
  };
  EXPECT_EQ(widthOf("name"), 4 + 3);
  EXPECT_EQ(widthOf("timer"), 11) << "from column 10, with the next field at 22";
  EXPECT_EQ(widthOf("power"), 5 + 5);
  EXPECT_EQ(widthOf("channels_scan"), 8 + 5);
  Press({keys::F(2)});
  EXPECT_EQ(widthOf("channels_scan 1"), 8 + 5);
}

TEST_F(Entry, ARefusedEditKeepsTheFocusAndTheOldValue) {
  Open();
  for (const kit::Key key : {keys::Tab, keys::Enter, keys::Down, keys::F(2), kit::Alt(U'p')}) {
    Type("2555");
    Press({key});
    EXPECT_EQ(TakeMessages(), "ERROR! Out of bounds - 2555 is greater than 255");
    EXPECT_EQ(Focus(), "level");
    EXPECT_EQ(FocusText(), "10");
  }
  Wait({});
  EXPECT_TRUE(host.printers[0].jobs.empty());
  Type("025");
  Press({keys::Tab});
  EXPECT_EQ(Db()[level].GetValue(), 25);
  EXPECT_TRUE(Shows("Level     25 "));

  Type(
      "CA\xE9"
      "BAC");
  Press({keys::Enter});
  EXPECT_EQ(Db()[name].GetValue(), "CABA");
  EXPECT_EQ(TakeMessages(), "");
}

TEST_F(Entry, AWrongStoredValueIsReportedButDoesNotTrapTheFocus) {
  schema[timer].check = [](FI_LIST& db) { return db.Refuse("No timer"); };
  Db()[name].SetValue("XY");
  Open();
  TabTo("name");
  Press({keys::Tab});
  EXPECT_EQ(TakeMessages(), "Bad %s");
  EXPECT_EQ(Focus(), "timer");
  Press({keys::Tab});
  EXPECT_EQ(TakeMessages(), "No timer");
  EXPECT_EQ(Focus(), "power");
}

TEST_F(Entry, ThePageFollowsWhatARuleHasDone) {
  schema[level].changed = [](FI_LIST& db, FieldEvent /*event*/) {
    db[serial].SetValue(db[level].GetValue() + 600);
    db[channels].SetRowCount(db[level].GetValue() / 10);
    return Verdict::Accept;
  };
  Open();
  Type("20");
  Press({keys::Enter});
  EXPECT_TRUE(Shows("620"));
  EXPECT_TRUE(Shows("102  / 450.00000"));
  Type("5");
  Press({keys::Enter});
  EXPECT_FALSE(Shows("450.00000"));

  TabTo("timer");
  Press({keys::Enter, keys::Down, keys::Enter, keys::Tab});
  EXPECT_EQ(Focus(), "delay");
}

TEST_F(Entry, ARefusedChoiceTakesItsEnablingBack) {
  schema[timer].changed = [](FI_LIST& db, FieldEvent /*event*/) {
    Enable(db);
    return db[timer].IsOn() ? db.Refuse("No timer") : Verdict::Accept;
  };
  Open();
  TabTo("timer");
  Press({keys::Enter, keys::Down, keys::Enter});
  EXPECT_EQ(TakeMessages(), "No timer");
  EXPECT_EQ(FocusText(), "Disabled");
  EXPECT_FALSE(Db()[delay].IsEnabled());
}

TEST_F(Entry, AButtonStepsRoundItsValuesUnlessItsCheckRefuses) {
  bool barred = false;
  schema[power].check = [&](FI_LIST& db) { return barred ? db.Refuse("Barred") : Verdict::Accept; };
  Open();
  ClickOn("Low");
  EXPECT_EQ(FocusText(), "High");
  Press({keys::Space, keys::Enter});
  EXPECT_EQ(FocusText(), "Low");
  barred = true;
  Press({keys::Enter});
  EXPECT_EQ(TakeMessages(), "Barred");
  EXPECT_EQ(FocusText(), "Low");
}

TEST_F(Entry, RulesHearOfTheUserAndNotOfOtherWindows) {
  using enum FieldEvent;
  std::vector<FieldEvent> heard;
  schema[level].changed = schema[timer].changed = [&](FI_LIST& db, FieldEvent event) {
    heard.push_back(event);
    db.PostFieldError("Note");
    return Verdict::Accept;
  };
  Open();
  EXPECT_EQ(TakeMessages(), "Note");
  Type("20");
  services.messages.Report("Covered");
  EXPECT_EQ(TakeMessages(), "Covered");
  EXPECT_EQ(FocusText(), "20");
  EXPECT_EQ(Db()[level].GetValue(), 10);
  Press({keys::Escape, keys::Escape});

  Press({keys::Enter, keys::Tab, keys::Tab, keys::Tab});
  EXPECT_THAT(heard, ElementsAre(Current, Select, Leave, Chosen, Leave));
}

TEST_F(Entry, EachKindRunsItsCheckAndThenItsChangedRule) {
  std::vector<std::string> heard;
  const auto changed = [&](std::string field) {
    return [&heard, field](FI_LIST& /*db*/, FieldEvent event) {
      constexpr std::array Names{"Current", "Select", "Chosen", "Leave"};
      heard.push_back(field + ' ' + Names.at(static_cast<std::size_t>(event)));
      return Verdict::Accept;
    };
  };
  const auto check = [&](std::string field) {
    return [&heard, field](FI_LIST& /*db*/) {
      heard.push_back(field + " check");
      return Verdict::Accept;
    };
  };
  schema[level].changed = changed("level");
  schema[name].changed = changed("name");
  schema[name].check = check("name");
  schema[timer].changed = changed("timer");
  schema[timer].check = check("timer");
  schema[power].changed = changed("power");
  schema[power].check = check("power");
  Open();
  Press({keys::Tab, keys::Tab, keys::Tab, keys::Enter});
  Click(display.Find("10").value());
  EXPECT_THAT(heard, ElementsAre("level Current", "level Leave", "name Current", "name check", "name Leave",
                                 "timer check", "timer Chosen", "timer check", "timer Leave", "power Current",
                                 "power check", "power Select", "power check", "power Leave", "level Current"));
  heard.clear();
  TabTo("timer");
  heard.clear();
  Press({keys::Enter, keys::Down, keys::Enter});
  EXPECT_THAT(heard, ElementsAre("timer check", "timer Chosen"));
}

TEST_F(Entry, HelpCanTellWhichFieldHasTheFocus) {
  int context = 0;
  windows.SetHelpHook([&](int asked) { context = asked; });
  Db()[channels].InsertRow(0);
  Open();
  Press({keys::F(1)});
  EXPECT_EQ(context, 41);

  TabTo("channels_frequency 1");
  EXPECT_EQ(Db().GetFocusedField(Db()[level]).item, &Db()[channels_frequency]);
  EXPECT_EQ(Db().GetFocusedField(Db()[level]).element, 1);
  EXPECT_EQ(Db()[channels].GetCurrentRow(), 1);

  Press({keys::Escape, {U'n'}});
  EXPECT_EQ(Db().GetFocusedField(Db()[level]).item, nullptr);
  EXPECT_EQ(Db()[channels].GetCurrentRow(), 0);
}

TEST_F(Entry, ShortOfMemoryAPageHasOnlyItsTexts) {
  form.elements.Append({Label({.line = 10, .text = "Footnote"})});
  host.freeHeap = 3999;
  Open();
  EXPECT_EQ(TakeMessages(),
            "Error! Heap Overflow :Creating more objects on this form may cause failure.\n"
            "HeapAllocationError - not all rows could be made");
  EXPECT_EQ(windows.Top()->Children().size(), 1U);
  Press({keys::Tab, keys::F(2)});
  EXPECT_TRUE(Shows("Footnote"));
}

}  // namespace
}  // namespace kpt::sample
