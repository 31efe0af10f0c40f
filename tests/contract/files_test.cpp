#include "contract/contract.h"

namespace kpt::test {
namespace {

TEST_P(Contract, AFileLoadsWithoutAMessageAndIsSavedAlike) {
  LogInFully();
  ForEachDatabase([this] {
    ASSERT_TRUE(SaveAs("first.dat", Validation::Run)) << Screen();

    Workshop other(GetParam());
    other.host.directory.Write("first.dat", host.directory.Read("first.dat"));
    other.LogInFully();
    ASSERT_TRUE(other.Load("first.dat")) << other.Screen();
    ASSERT_TRUE(other.SaveAs("second.dat", Validation::Run)) << other.Screen();
    EXPECT_EQ(other.host.directory.Read("second.dat"), host.directory.Read("first.dat"));
    EXPECT_EQ(other.Packed(), Packed());
  });
}

TEST_P(Contract, ASaveThatFailsAtAnyStepLeavesTheOldFileWhole) {
  const auto save = [this] {
    Choose("File", "Save");
    Push("No");
  };
  LogInFully();
  ASSERT_TRUE(ReadRadio()) << Screen();
  ASSERT_TRUE(SaveAs("van.dat")) << Screen();
  ASSERT_NO_FATAL_FAILURE(MakeTheEdit());
  const std::string old = host.directory.Read("van.dat");
  const std::vector<std::string> names = host.directory.Names();

  for (const platform::ReplaceStep step : AllReplaceSteps) {
    SCOPED_TRACE(static_cast<int>(step));
    host.failingReplaceStep = step;
    save();
    EXPECT_NE(TakeMessage(), "");
    EXPECT_FALSE(SaveAs("van.dat"));
    EXPECT_NE(TakeMessage(), "");
    Press(kit::keys::Escape);
    EXPECT_EQ(host.directory.Read("van.dat"), old);
    EXPECT_EQ(host.directory.Names(), names);
  }

  host.failingReplaceStep.reset();
  save();
  EXPECT_EQ(Message(), "");
  EXPECT_NE(host.directory.Read("van.dat"), old);
}

}  // namespace
}  // namespace kpt::test
