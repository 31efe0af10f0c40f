// The K7185 program as a whole, with a radio that holds more groups than its pages let one enter.
#include <gmock/gmock.h>

#include "ltr/k7185/fields.h"
#include "ltr/k7185/product.h"
#include "support/database_bench.h"
#include "support/program/program_driver.h"

namespace kpt::k7185 {
namespace {

using test::Validation;

// The demonstration radio with LTR systems 1, 2, ... in place of its own, each with the given number of groups and its
// home repeater on channel 1: 851.0125 MHz, 0F F1 steps of 12.5 kHz above the base, with the duplex offset of -45 MHz
// (8E 10). The groups are numbered 1 to 9 and 0; the k-th of system s has the IDs 10 s + k, and all are scanned.
sim::Contents WithLtrSystems(std::initializer_list<int> systems) {
  const char* const allScanned[] = {"", "80", "C0", "E0", "F0", "F8", "FC", "FE", "FF", "FF 80", "FF C0"};
  const auto hex = [](int byte) { return ToHex({static_cast<std::uint8_t>(byte)}); };
  std::string systemData;
  std::string groups;
  std::string scanLists;
  for (int number = 1; const int count : systems) {
    const std::string heading = hex(0x80 + number) + " " + hex(count);
    systemData += hex(0x80 + number) + " 01 A0 00 00 00 00 00 00 8E 10 00 00 01 80 00 00 0F F1 8E 10 80 ";
    groups += heading;
    for (const int group : Indexes(1, count + 1)) {
      const std::string id = hex(10 * number + group);
      groups += " " + hex(group % 10) + " " + id + " " + id + " 00";
    }
    groups += " ";
    scanLists += heading + " " + allScanned[count] + " ";
    ++number;
  }
  sim::Contents contents = sim::LoadContents(RADIOS "/kpt7185c.txt");
  sim::Items& items = contents.databases.front();
  items[6][1] = static_cast<std::uint8_t>(systems.size());
  items[7] = FromHex(systemData + "00");
  items[8] = FromHex(groups);
  items[11] = FromHex(scanLists);
  return contents;
}

class K7185Program : public testing::Test, public test::ProgramDriver {
 protected:
  K7185Program() : ProgramDriver(MakeProduct()) { LogIn(4); }

  std::string RadioText() { return sim::FormatContents(radio.GetContents()); }
};

// Four systems with 10, 10, 10 and 1 groups, 31 in all. The radio is read and shows them all; the final validation
// refuses them, and what is programmed or saved keeps the first 24: the third system keeps its groups 1 to 3.
TEST_F(K7185Program, ARadioWithMoreThanTwentyFourGroupsIsReadAndGivenBackTheFirstTwentyFour) {
  radio = sim::Radio(WithLtrSystems({10, 10, 10, 1}));
  ASSERT_TRUE(ReadRadio()) << Screen();
  ASSERT_TRUE(OpenPage("Group Data"));
  Push("Next System");
  Push("Next System");
  EXPECT_EQ(Shown(currentSystemGP), "3");
  EXPECT_EQ(Fields()[groupData].GetRowCount(), 10);
  EXPECT_EQ(Shown(groupData_decodeID, 3), "34");
  ClosePage();

  EXPECT_FALSE(ProgramRadio(Validation::Run));
  EXPECT_EQ(TakeMessage(), "ERROR! The maximum number of groups which may be defined is 24.");
  EXPECT_TRUE(radio.Writes().empty());

  ASSERT_TRUE(ProgramRadio()) << Screen();
  const sim::Contents cut = WithLtrSystems({10, 10, 3, 1});
  EXPECT_EQ(ToHex(radio.GetContents().databases.front().at(11)), "81 0A FF C0 82 0A FF C0 83 03 E0 84 01 80");
  EXPECT_EQ(RadioText(), sim::FormatContents(cut));
  ASSERT_TRUE(OpenPage("Group Data"));
  EXPECT_EQ(Shown(currentSystemGP), "3");
  EXPECT_EQ(Fields()[groupData].GetRowCount(), 3);
  ClosePage();

  radio = sim::Radio(WithLtrSystems({10, 10, 10, 1}));
  ASSERT_TRUE(ReadRadio()) << Screen();
  ASSERT_TRUE(SaveAs("cut.dat")) << Screen();
  ASSERT_TRUE(Load("cut.dat")) << Screen();
  radio = sim::Radio(WithLtrSystems({10, 10, 10, 1}));
  ASSERT_TRUE(ProgramRadio(Validation::Run)) << Screen();
  EXPECT_EQ(RadioText(), sim::FormatContents(cut));
}

}  // namespace
}  // namespace kpt::k7185
