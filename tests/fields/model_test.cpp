#include "fields/sample_page.h"

namespace kpt::sample {
namespace {

using testing::ElementsAre;

class Model : public PageTest {
 protected:
  Model() { windows.Add(std::make_unique<WN_PAGE>(services, PageOptions{})); }

  std::string Enter(FieldId field, std::string_view text, int element = 0) {
    Db()[field].Enter(element, FieldEvent::Leave, text);
    return TakeMessages();
  }
};

TEST(Scale, ConvertsExactlyAndRoundsHalvesAwayFromZero) {
  const std::pair<const char*, std::int64_t> cases[] = {
      {"450.0125", 450'012'500}, {"0.0000005", 1}, {"-0.0000005", -1},  {"0.00000049", 0},
      {" +.5", 500'000},         {"", 0},          {"1.2.3", 1'200'000}};
  for (const auto& [text, hertz] : cases) EXPECT_EQ(Megahertz.ToScaled(text), hertz) << text;
  EXPECT_EQ(Megahertz.ToText(450'006'255), "450.00626");
  EXPECT_EQ(Kilohertz.ToText(-50), "-0.05");
  EXPECT_EQ(Kilohertz.ToText(-4), "0.00");
}

TEST_F(Model, ANumberMustKeepItsBoundsAndItsStep) {
  EXPECT_EQ(Enter(level, "0"), "ERROR! Out of bounds - 0 is less than 5");
  EXPECT_EQ(Enter(level, "301"), "ERROR! Out of bounds - 301 is greater than 255");
  EXPECT_EQ(Enter(level, "12"), "ERROR! Out of bounds - 12 is not a multiple of 5");
  EXPECT_EQ(Enter(level, "4294967316"), "ERROR! Out of bounds - 4294967316 is greater than 255");
  EXPECT_EQ(Enter(channels_frequency, "450.01"), "ERROR! Out of bounds - 450.01000 is not a multiple of 0.01250");
  EXPECT_EQ(Db()[level].GetValue(), 10);
  EXPECT_FALSE(services.program.dataChanged);

  EXPECT_EQ(Enter(level, "255"), "");
  EXPECT_EQ(Db()[level].GetValue(), 255);
  EXPECT_TRUE(services.program.dataChanged);
}

TEST_F(Model, ARefusedEntryMarksTheDataChangedOnlyIfItWasAnotherChoice) {
  schema[timer].check = [](FI_LIST& db) { return db.Refuse("No timer"); };
  struct Case {
    FieldId field;
    const char* text;
    bool changed;
  };
  for (const auto& [field, text, changed] :
       {Case{name, "X", false}, {level, "12", false}, {timer, "Enabled", true}, {timer, "Disabled", false}}) {
    services.program.dataChanged = false;
    EXPECT_NE(Enter(field, text), "") << text;
    EXPECT_EQ(services.program.dataChanged, changed) << text;
  }
  EXPECT_EQ(Db()[name].GetValue(), "AB");
  EXPECT_EQ(Db()[timer].GetValueText(), "Disabled");
}

TEST_F(Model, TheFinalValidationPassesOverBoundsThatAreAConstantNought) {
  schema[serial].min = [](FI_LIST& /*db*/) { return 0; };
  Db()[delay].SetValue(-3);
  Db()[serial].SetValue(-3);
  services.program.finalValidationActive = true;
  EXPECT_EQ(Db()[delay].Validate(0), Verdict::Accept);
  EXPECT_EQ(Db()[serial].Validate(0), Verdict::Refuse);
  services.program.finalValidationActive = false;
  EXPECT_EQ(Db()[delay].Validate(0), Verdict::Refuse);
}

TEST_F(Model, WhatIsShownIsNotAlwaysWhatIsStored) {
  schema[delay].zeroShownEmpty = true;
  schema[channels_frequency].step = 0;
  Enter(delay, "");
  EXPECT_EQ(Db()[delay].GetValue(), 33);
  Db()[delay].SetValue(0);
  EXPECT_EQ(Db()[delay].GetText(), "");

  Db()[channels_frequency].SetValue(450'000'004);
  Enter(channels_frequency, "450.00000");
  EXPECT_EQ(Db()[channels_frequency].GetValue(), 450'000'004);
}

TEST_F(Model, TheChangedRuleFollowsTheCheckAndMayRefuseToo) {
  std::vector<bool> changes;
  schema[name].changed = [&](FI_LIST& db, FieldEvent /*event*/) {
    changes.push_back(db[name].HasChanged());
    return db[name].GetValue() == "C" ? db.Refuse("Not C") : Verdict::Accept;
  };
  EXPECT_EQ(Enter(name, "X"), "Bad %s");
  EXPECT_EQ(Enter(name, "AB"), "");
  EXPECT_EQ(Enter(name, "C"), "Not C");
  Db()[name].Validate(0);
  EXPECT_EQ(Db()[name].GetValue(), "AB");
  EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST_F(Model, OneFieldErrorWaitsAtATimeAndNoneDuringHelp) {
  Db().PostFieldError("First");
  Db().PostFieldError("Second");
  EXPECT_EQ(TakeMessages(), "First");
  services.program.helpTransition = HelpTransition::Shown;
  Db().PostFieldError("Third");
  services.program.helpTransition = HelpTransition::None;
  Db().PostFieldError("Fourth");
  EXPECT_EQ(TakeMessages(), "Fourth");
}

TEST_F(Model, MisuseIsReportedAndChangesNothing) {
  Db()[channels_number].SetValue(1, 5);
  EXPECT_EQ(TakeMessages(), "ERROR! Index 5 is invalid in FI_INTEGER::SetValue()");
  EXPECT_EQ(Db()[timer].GetValueText(-1), "Disabled");
  EXPECT_EQ(TakeMessages(), "Error! Index -1 is invalid in FI_ENUM::GetEnumPosition()");
  Db()[power].SetValueByStr("high");
  EXPECT_EQ(TakeMessages(), "ERROR! Str high is invalid in FI_BUTT::SetValueByStr()");
  Db()[name].SetValue("ABCAB");
  EXPECT_EQ(TakeMessages(), "ERROR! Function FI_STRING::SetValue\nString ABCAB should be no longer than 4");
  Db()[name].DisableElement(1);
  EXPECT_EQ(TakeMessages(), "Error! Index 1 does not exist in field");
  Db()[power].SetEnumPosition(3);
  EXPECT_EQ(Db()[power].GetValue(), 1);
  EXPECT_EQ(Db()[name].GetValue(), "AB");
}

TEST_F(Model, AnUnknownCodeSelectsTheLastValue) {
  EXPECT_TRUE(Db()[power].SetValue(5));
  EXPECT_EQ(Db()[power].GetValueText(), "High");
  EXPECT_FALSE(Db()[power].SetValue(6));
  EXPECT_EQ(Db()[power].GetValueText(), "Boost");
}

TEST_F(Model, ANewRowIsLeftOutOfTheSearchForItsDefault) {
  FI_TABLE& table = Db()[channels];
  table.InsertRow(0);
  table.InsertRow(0);
  EXPECT_THAT(Numbers(), ElementsAre(101, 103, 102));
  table.DeleteRow(0);
  table.InsertRow(1);
  EXPECT_THAT(Numbers(), ElementsAre(103, 102, 101));
}

TEST_F(Model, TheDefaultsTakeBackRowsLimitsLocksAndPages) {
  FI_TABLE& table = Db()[channels];
  table.SetRowLimits(2, 2);
  table.InsertRow(0);
  table.InsertRow(0);
  table.DeleteRow(0);
  EXPECT_EQ(TakeMessages(), "ERROR! Cannot insert row\nERROR! Cannot delete this row");
  Db()[level].SetLocked();
  Db().EnablePageMenuItem(false, "Sample");

  Db().SetAllDefaults();
  EXPECT_THAT(Numbers(), ElementsAre(101));
  EXPECT_EQ(table.GetMaxRows(), 5);
  EXPECT_TRUE(Db()[level].IsEnabled());
  EXPECT_TRUE(Db().IsPageEnabled("Sample"));
}

}  // namespace
}  // namespace kpt::sample
