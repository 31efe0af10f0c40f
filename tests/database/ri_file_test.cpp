#include "database/ri_file.h"

#include <gtest/gtest.h>

#include "support/database_bench.h"
#include "support/fake_host.h"
#include "support/small_database.h"

namespace kpt::small {
namespace {

using namespace std::string_literals;
using Outcome = Database::Outcome;

const std::string Product = "f00000252317B\r\n\0"s;
const std::string Header = Product + "f000004303230303A\r\n\0"s;
const std::string Squelch7 = "f01000107F7\r\n\0"s;

class DataFile : public testing::Test, public DatabaseBench {
 protected:
  DataFile() : DatabaseBench(Definition()) {}

  RI_FILE file{database, 4096};
  test::FakeHost host;
  std::string path = host.directory.PathOf("radio.dat");
};

TEST_F(DataFile, HoldsTheHeaderAndEveryPackedItem) {
  Type(squelch, "7");
  ASSERT_EQ(file.Save(host, path), RI_FILE::SaveResult::Saved);
  const std::string greetingItem =
      "f0200204849" + std::string(60, '0') + "4D\r\nf020108" + std::string(16, '0') + "F5\r\n\0"s;
  EXPECT_EQ(platform::ReadFile(path).bytes, Header + Squelch7 + greetingItem + "f03000100FC\r\n\0"s);
}

TEST_F(DataFile, LoadGivesDefaultsToWhatTheFileLacksAndIgnoresTheRadiosOwnItems) {
  Type(greeting, "OLD");
  EXPECT_EQ(file.Decode(Header + Squelch7 + "f0900020102F2\n\0\r\n"s), Outcome::Taken);
  EXPECT_EQ(db[squelch].GetValue(), 7);
  EXPECT_EQ(db[greeting].GetValue(), "HI");
  EXPECT_EQ(db[serialNumber].GetValue(), 0);
}

TEST_F(DataFile, ALaterMessageOfAnItemWritesOverTheStartOfAnEarlierOne) {
  const std::string twoRecords =
      "f0200204F4B" + std::string(60, '0') + "44\r\nf020108" + std::string(16, '0') + "F5\r\n\0"s;
  EXPECT_EQ(file.Decode(Header + twoRecords + "f0200014EAF\r\n\0"s), Outcome::Taken);
  EXPECT_EQ(db[greeting].GetValue(), "NK");
}

TEST_F(DataFile, ARefusedFileChangesNothing) {
  Type(squelch, "99");
  const std::string whole = Header + Squelch7;
  for (std::size_t size = 0; size < whole.size(); ++size) {
    if (size != Header.size()) {
      EXPECT_EQ(file.Decode(whole.substr(0, size)), Outcome::Corrupt) << size;
    }
  }
  EXPECT_EQ(file.Decode(Header + "w01000107F7\r\n\0"s), Outcome::Corrupt);
  const std::string newer = Product + "f0000043032303139\r\n\0"s;
  EXPECT_EQ(file.Decode(newer + Squelch7), Outcome::WrongProduct);
  EXPECT_EQ(file.Decode(newer + "f01"), Outcome::WrongProduct);
  EXPECT_EQ(db[squelch].GetValue(), 99);
}

TEST_F(DataFile, IsPackedInTheVersionOfItsHeaderWhateverWasReadOrProgrammed) {
  ASSERT_EQ(file.Decode(Product + "f000004303130303B\r\n\0"s + Squelch7), Outcome::Taken);
  ASSERT_TRUE(database.Check({"R1", "0100"}, Operation::Program));
  Type(encoder, "Enabled");
  const std::string saved = file.Encode().value();
  EXPECT_TRUE(saved.starts_with(Header));
  EXPECT_TRUE(saved.ends_with("f030001807C\r\n\0"s));
}

TEST_F(DataFile, AFailedSaveLeavesTheOldFile) {
  ASSERT_FALSE(platform::WriteFile(path, "old"));
  EXPECT_EQ(RI_FILE(database, 42).Save(host, path), RI_FILE::SaveResult::Failed) << "an item too long to load";
  for (const platform::ReplaceStep step : test::AllReplaceSteps) {
    host.failingReplaceStep = step;
    EXPECT_NE(file.Save(host, path), RI_FILE::SaveResult::Saved);
  }
  EXPECT_EQ(platform::ReadFile(path).bytes, "old");
}

}  // namespace
}  // namespace kpt::small
