// Whichever exchange is spoiled, and however, a run ends with exactly the right data or with an error on the screen.
#include <algorithm>

#include "contract/contract.h"

namespace kpt::sim {

void PrintTo(const NamedFaultKind& fault, std::ostream* out) { *out << fault.name; }

}  // namespace kpt::sim

namespace kpt::test {
namespace {

bool FieldsAre(const Snapshot& snapshot) {
  return std::ranges::all_of(snapshot, [](const Snapshot::value_type& entry) {
    const FI_BASE::Contents& now = entry.first->GetContents();
    return now.values == entry.second.values && now.counts == entry.second.counts;
  });
}

class Faults : public testing::TestWithParam<std::tuple<family::Program, sim::NamedFaultKind>>, public Workshop {
 protected:
  Faults() : Workshop(std::get<family::Program>(GetParam())) { LogInFully(); }

  // Runs the command with one exchange spoiled. After an error the fields must be as they were, and Retry must bring
  // the run to its end. False if the line is dead for that.
  bool RunSpoiled(kit::EventCode command, const sim::Contents& contents, std::size_t exchange, const Snapshot& before) {
    radio = sim::Radio(contents);
    radio.SetFault(sim::Fault{std::get<sim::NamedFaultKind>(GetParam()).kind, exchange});
    screen.Input({.code = command});
    Wait(patience);
    if (!HasButton("Done")) {
      EXPECT_NE(TakeMessage(), "") << Screen();
      EXPECT_TRUE(FieldsAre(before));
      Push("Retry");
    }
    const bool done = HasButton("Done");
    EXPECT_EQ(done, !radio.HasHungUp()) << Screen();
    EXPECT_EQ(done, TakeMessage().empty());
    Press(kit::keys::Escape);
    return done;
  }
};

TEST_P(Faults, AtEveryExchangeOfARead) {
  const Snapshot defaults = TakeSnapshot();
  ASSERT_TRUE(ReadRadio());
  const Snapshot read = TakeSnapshot();
  const std::vector<sim::Exchange> sound = radio.Exchanges();

  for (std::size_t exchange = 0; exchange < sound.size() && !HasFailure(); ++exchange) {
    SCOPED_TRACE(sound[exchange].request);
    Fields().SetAllDefaults();
    const bool done = RunSpoiled(EV_READ, demo, exchange, defaults);
    EXPECT_TRUE(FieldsAre(done ? read : defaults));
    EXPECT_TRUE(radio.Writes().empty());
  }
}

TEST_P(Faults, AtEveryExchangeOfAProgrammingRun) {
  ASSERT_TRUE(ReadRadio());
  const sim::Contents blank = BlankRadio();
  radio = sim::Radio(blank);
  ASSERT_TRUE(ProgramRadio());
  const Snapshot fields = TakeSnapshot();
  const std::vector<sim::Exchange> sound = radio.Exchanges();

  for (std::size_t exchange = 0; exchange < sound.size() && !HasFailure(); ++exchange) {
    SCOPED_TRACE(sound[exchange].request);
    if (RunSpoiled(EV_PROGRAM_UNVALIDATED, blank, exchange, fields)) {
      EXPECT_TRUE(radio.GetContents() == demo) << RadioText();
      EXPECT_FALSE(radio.IsProgramming());
    }
    EXPECT_TRUE(FieldsAre(fields));
  }
}

INSTANTIATE_TEST_SUITE_P(Family, Faults,
                         testing::Combine(testing::ValuesIn(family::Programs().begin(), family::Programs().end()),
                                          testing::ValuesIn(sim::FaultKinds)));

}  // namespace
}  // namespace kpt::test
