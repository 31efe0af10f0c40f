#include "contract/contract.h"

namespace kpt::test {
namespace {

TEST_P(Contract, ARadioIsProgrammedAsItWasRead) {
  LogInFully();
  int database = 0;
  ForEachDatabase([&] {
    ASSERT_TRUE(ProgramRadio(Validation::Run)) << Screen();
    EXPECT_EQ(radio.Writes().back().database, ++database);
    EXPECT_EQ(RadioText(), sim::FormatContents(demo));
  });
}

TEST_P(Contract, AnEditGoesThroughAFileIntoABlankRadio) {
  LogInFully();
  ASSERT_TRUE(ReadRadio()) << Screen();
  ASSERT_NO_FATAL_FAILURE(MakeTheEdit());
  ASSERT_TRUE(SaveAs("edited.dat", Validation::Run)) << Screen();

  Workshop other(GetParam());
  other.host.directory.Write("edited.dat", host.directory.Read("edited.dat"));
  other.radio = sim::Radio(BlankRadio());
  other.LogInFully();
  ASSERT_TRUE(other.Load("edited.dat")) << other.Screen();
  ASSERT_TRUE(other.ProgramRadio(Validation::Run)) << other.Screen();
  EXPECT_EQ(other.RadioText(), sim::FormatContents(EditedRadio()));
}

// A reply to the size request, padded with blanks ahead of its prompt, of the longest length that the link takes and of
// one character more.
TEST_P(Contract, AReplyLongerThanTheLinkHoldsIsRefusedOrCut) {
  LogInFully();
  ASSERT_TRUE(ReadRadio()) << Screen();
  const std::vector<sim::Exchange> sound = radio.Exchanges();
  const auto size = static_cast<std::size_t>(std::ranges::find(sound, "s\r", &sim::Exchange::request) - sound.begin());
  ASSERT_LT(size, sound.size());

  const int longest = particulars.longestReply.value_or(6000);
  for (const int characters : {longest, longest + 1}) {
    SCOPED_TRACE(characters);
    radio = sim::Radio(demo);
    radio.SetFault(sim::Fault{.exchange = size, .tag = std::string(characters - 1, ' ')});
    if (characters > longest && particulars.longestReply) {
      EXPECT_FALSE(ReadRadio());
      EXPECT_EQ(TakeMessage(), "ERROR! C08. Record too long for the destination buffer.");
      Press(kit::keys::Escape);
    } else {
      EXPECT_TRUE(ReadRadio()) << Screen();
    }
  }
}

void EnterAgain(const std::optional<LostFields>& lost, Version version, const Snapshot& entered) {
  if (!lost || version >= lost->before) return;
  for (const auto& [field, contents] : entered) {
    if (field->GetId().identifier.starts_with(lost->prefix)) field->SetContents(contents);
  }
}

// The demonstration data make a radio of each version, which must then come through a read and a programming run.
TEST_P(Contract, EveryVersionUpToTheNewestIsReadAndProgrammed) {
  LogInFully();
  for (const Version version : particulars.versions) {
    SCOPED_TRACE(version.ToText());
    radio = sim::Radio(demo);
    ASSERT_TRUE(ReadRadio()) << Screen();
    const Snapshot entered = TakeSnapshot();
    sim::Contents blank = BlankRadio();
    blank.version = version.ToText();
    radio = sim::Radio(blank);

    if (version > GetProduct().database.newest) {
      EXPECT_FALSE(ProgramRadio());
      EXPECT_EQ(Message(), "ERROR! The Radio Type and Database version are incorrect for this Product.");
      EXPECT_TRUE(radio.Writes().empty());
      return;
    }
    ASSERT_TRUE(ProgramRadio(Validation::Run)) << Screen();
    const std::string programmed = RadioText();
    ASSERT_TRUE(ReadRadio()) << Screen();
    EnterAgain(particulars.lost, version, entered);
    ASSERT_TRUE(ProgramRadio(Validation::Run)) << Screen();
    EXPECT_EQ(RadioText(), programmed);
  }
}

}  // namespace
}  // namespace kpt::test
