/*
 * Runs the same set of tests against two radio programming products, K7180 and K7185, with the
 * differences between them held in a table of parameters at the end. For each test the fixture
 * builds the product, fills its store through the pages or by reading a radio image, then sends
 * the data round through the radio image, the data file or both. The image is handled as a map
 * from item number to hex text, so results can be compared as strings. Packing an image or a file
 * can shorten the store itself, so the order of checks matters in the tests on group limits.
 */
#include <gmock/gmock.h>

#include <random>

#include "database/ri_file.h"
#include "ltr/k7180/product.h"
#include "ltr/k7185/product.h"
#include "ltr/k7185/rules/system_store.h"
#include "ltr/ltr_bench.h"
#include "simulated_radio/contents.h"

namespace kpt::k7185 {
namespace {

using namespace std::string_literals;

struct Program {
  const char* name;
  // A function rather than a finished product, so that the fixture, which gtest constructs anew
  // for each test, starts from a fresh one.
  Product (*make)();
  std::size_t fields;
  std::vector<std::string> versions;
  std::size_t fullItem7;
  // Compared with the start of an encoded file. It holds null characters, so it must be a
  // std::string built with a known length; a plain C string would end at the first null.
  std::string fileHeader;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of Program.
// Without it a failing test would show the parameter as raw bytes.
void PrintTo(const Program& program, std::ostream* out) { *out << program.name; }

class BothPrograms : public testing::TestWithParam<Program>, public LtrBench {
 protected:
  // GetParam is static in gtest, so it can be called here before the LtrBench base exists.
  BothPrograms() : LtrBench(GetParam().make()) {}

  static Items DemoRadio() {
    Items items;
    const sim::Contents contents = sim::LoadContents(std::string(RADIOS "/") + GetParam().name + ".txt");
    for (const auto& [number, bytes] : contents.databases.front()) items[number] = ToHex(bytes);
    return items;
  }

  // Gives systems values that don't collide: system 3 gets channels from 90 upwards and decode IDs
  // 30, 31 and so on. The ID ranges stay apart only while a system has at most ten groups.
  void FillSystem(int number, int groups) {
    for (const int index : Indexes(MaxRepeaters)) {
      Fill({{RepeaterColumns[index % RepeatersPerRow].channel, std::to_string(number * 30 + index)}},
           index / RepeatersPerRow);
    }
    AddRows(groupData, groups);
    for (const int row : Indexes(groups)) {
      Fill({{groupData_decodeID, std::to_string(number * 10 + row)}, {groupData_encodeID, "250"}}, row);
    }
  }

  // A radio with LTR systems 1, 2, ... and no repeaters. Each system has its number of groups, numbered 1 to 9 and 0
  // and all with IDs 1, and its scan list.
  Items LtrSystems(std::initializer_list<std::pair<int, const char*>> systems) {
    Items items = Image();
    // A byte takes two digits and a space, so offset 3 is the second byte of item 6, the number of
    // systems.
    items[6].replace(3, 2, Hex(std::ssize(systems)));
    items[7] = items[8] = items[11] = "";
    for (int number = 1; const auto& [groups, scanList] : systems) {
      const std::string system = Hex(0x80 + number++);
      items[7] += system + " 01 A0" + Repeat("00", 14) + " ";
      items[8] += system + " " + Hex(groups);
      // The tenth group is written as number 0. A system 1 with two groups gives "81 02 01 01 01
      // 00 02 01 01 00".
      for (const int group : Indexes(1, groups + 1)) items[8] += " " + Hex(group % 10) + " 01 01 00";
      items[8] += " ";
      items[11] += system + " " + Hex(groups) + " " + scanList + " ";
    }
    items[7] += "00";
    // The round trip through bytes brings the spacing to the form ToHex writes, which the string
    // comparisons with Image() rely on.
    for (auto& [number, hex] : items) hex = ToHex(FromHex(hex));
    return items;
  }

  static std::string Hex(std::ptrdiff_t byte) { return ToHex({static_cast<std::uint8_t>(byte)}); }

  // Built from members of the LtrBench base, which are ready by then because bases are constructed
  // first.
  RI_FILE file{database, product.link.bufferSize};
};

TEST_P(BothPrograms, TakesOnlyItsOwnProductAndVersions) {
  const std::string own = product.database.productText(db);
  std::vector<std::string> taken;
  for (const char* version : {"0100", "0101", "0102", "0103", "0200", "0201", "0202", "0300"}) {
    if (database.Check({own + "-8XX", version}, Operation::Read)) taken.emplace_back(version);
  }
  EXPECT_EQ(taken, GetParam().versions);
  // Both products accept 0200 under their own name, so a refusal here can only come from the
  // product name.
  EXPECT_FALSE(database.Check({own == "K7185" ? "K7180" : "K7185", "0200"}, Operation::Read));
}

TEST_P(BothPrograms, HasItsOwnFields) { EXPECT_EQ(db.GetItems().size(), GetParam().fields); }

TEST_P(BothPrograms, ANewDatabaseLoadsAgain) {
  for (const char* type : {"LTR", "Conventional"}) {
    Type(systemList_systemType, type);
    const std::string saved = file.Encode().value();
    EXPECT_EQ(file.Decode(saved), Database::Outcome::Taken);
    EXPECT_EQ(file.Encode(), saved);
    EXPECT_EQ(TakeMessages(), "");
  }
}

TEST_P(BothPrograms, AFullStoreSurvivesFileAndRadio) {
  // The field is looked up by name because a product may lack it; only where it exists is a block
  // filled in.
  if (db.Find("channelBlocks")) SetBlock(0, 600, "851.0125", "806.0125");
  AddRows(systemList, MaxSystems);
  // The counts add up to the limit of 24: 10 + 6 + 8 × 1.
  for (const int groups : {10, 6, 1, 1, 1, 1, 1, 1, 1, 1}) {
    FillSystem(db[currentSystem].GetValue(), groups);
    Press(nextSystem);
  }
  EXPECT_EQ(ValidateForFinal(), "");

  const Items image = Image();
  EXPECT_EQ(FromHex(image.at(7)).size(), GetParam().fullItem7);
  EXPECT_EQ(StoreOf(db).CountAllGroups(), MaxGroups);
  EXPECT_EQ(file.Decode(file.Encode().value()), Database::Outcome::Taken);
  ASSERT_TRUE(Read(Image()));
  EXPECT_EQ(Image(), image);

  // An older radio holds the same store, but not the channel blocks.
  for (const std::string& text : GetParam().versions) {
    const Version version = Version::Parse(text).value();
    const Items older = Image(version);
    ASSERT_TRUE(Read(older, version)) << text;
    // This must follow the read directly, as it shows that data from an older version are still
    // saved under the header of the newest.
    EXPECT_TRUE(file.Encode().value().starts_with(GetParam().fileHeader)) << text;
    // Reading the older image has lost the block, so it is entered again; otherwise the newest
    // image below would differ from the one taken at the start.
    if (db.Find("channelBlocks")) SetBlock(0, 600, "851.0125", "806.0125");
    EXPECT_EQ(Image(version), older) << text;
    EXPECT_EQ(Image(), image) << text;
  }
  EXPECT_EQ(TakeMessages(), "");
}

// A radio may hold more groups than the pages let one enter. They are read and shown, the Group Data page reports
// them, and what is saved or programmed keeps the first 24: the third system keeps three groups, the last its one.
TEST_P(BothPrograms, GroupsPastTwentyFourAreCutWhenPacked) {
  const Items radio = LtrSystems({{10, "FF C0"}, {10, "FF C0"}, {10, "FF C0"}, {1, "80"}});
  ASSERT_TRUE(Read(radio));
  EXPECT_EQ(StoreOf(db).CountAllGroups(), 31);
  Press(nextSystem);
  Press(nextSystem);
  EXPECT_EQ(db[currentSystem].GetValue(), 3);
  EXPECT_EQ(db[groupData].GetRowCount(), 10);
  EXPECT_EQ(db[groupData_groupNumber].GetValue(9), 0);
  EXPECT_EQ(Validate("Group Data"), "ERROR! The maximum number of groups which may be defined is 24.");

  // LtrSystems starts from Image(), which packs the current store, so the checks on the uncut
  // groups have to come before this call. Of the 24 places the first two systems take 20 and the
  // last needs one, which leaves three for the third.
  const Items cut = LtrSystems({{10, "FF C0"}, {10, "FF C0"}, {3, "E0"}, {1, "80"}});
  const Items packed = Image();
  for (const int item : {6, 7, 8, 11}) EXPECT_EQ(packed.at(item), cut.at(item)) << item;
  // Packing has changed the store as well as the image: the page now shows three rows and its
  // error is gone.
  EXPECT_EQ(db[groupData].GetRowCount(), 3);
  EXPECT_EQ(Validate("Group Data"), "");

  // Reads the 31 groups again so that this time the cut is made by encoding the file, not by
  // packing an image.
  ASSERT_TRUE(Read(radio));
  EXPECT_EQ(file.Decode(file.Encode().value()), Database::Outcome::Taken);
  EXPECT_EQ(StoreOf(db).CountAllGroups(), MaxGroups);
  EXPECT_EQ(Image(), cut);
  EXPECT_EQ(TakeMessages(), "");
}

// A scan list that counts fewer groups than the system has gives only those their flags; the others stay scanned.
TEST_P(BothPrograms, AScanListMayLeaveOutTheLastGroups) {
  // A scan list entry is the system byte, a count, then flags from the highest bit down. 40 is
  // binary 0100 0000, so three groups read No Yes No. With a count of zero no flag byte follows,
  // as in "81 00".
  const struct {
    const char* scanLists;
    const char* first;
    const char* second;
  } cases[] = {
      {"81 03 40 82 03 A0", "No Yes No", "Yes No Yes"},
      {"81 01 00 82 02 40", "No Yes Yes", "No Yes Yes"},
      {"81 00 82 01 00", "Yes Yes Yes", "No Yes Yes"},
  };
  for (const auto& [scanLists, first, second] : cases) {
    Items radio = LtrSystems({{3, "E0"}, {3, "E0"}});
    radio[11] = scanLists;
    ASSERT_TRUE(Read(radio)) << scanLists;
    for (const char* shown : {first, second}) {
      std::string flags;
      for (const int row : db[groupData].Rows()) flags += (row == 0 ? "" : " ") + db[groupData_scanList].GetText(row);
      EXPECT_EQ(flags, shown) << scanLists;
      Press(nextSystem);
    }
    const std::string saved = file.Encode().value();
    EXPECT_EQ(file.Decode(saved), Database::Outcome::Taken);
    EXPECT_EQ(file.Encode(), saved);
  }
  // The last case, as the program writes it again.
  EXPECT_EQ(Image().at(11), "81 03 E0 82 03 60");
  EXPECT_EQ(TakeMessages(), "");
}

TEST_P(BothPrograms, ConventionalGroupsSurviveRadiosOfEveryVersion) {
  if (db.Find("channelBlocks")) SetBlock(0, 600, "851.0125", "806.0125");
  ListSystems({4, 9});
  Fill({{homeChannel, "2"}, {rptrChannels_fccChannel2, "300"}, {groupData_decodeID, "7"}, {groupData_encodeID, "8"}});
  Fill({{systemList_systemType, "Conventional"}}, 1);
  Press(nextSystem);
  AddRows(groupData, 4);
  // Decode and encode pairs that mix the C, D and DI forms, with an empty pair last. The padding
  // blanks count, since the values are compared as exact text after the read.
  const std::pair<const char*, const char*> ids[] = {
      {"C 67.0", "C250.3"}, {"D  023", "DI 526"}, {"DI 754", "D  017"}, {"", ""}};
  for (int row = 0; const auto& [decode, encode] : ids) {
    Fill({{groupData_convChannel, std::to_string(100 * row + 2)},
          {groupData_encodeID, encode},
          {groupData_decodeID, decode},
          {groupData_borderOffsetGroup, row % 2 == 0 ? "Yes" : "No"}},
         row);
    ++row;
  }
  EXPECT_EQ(ValidateForFinal(), "");
  const Items image = Image();

  for (const std::string& text : GetParam().versions) {
    const Version version = Version::Parse(text).value();
    const Items older = Image(version);
    ASSERT_TRUE(Read(older, version)) << text;
    if (db.Find("channelBlocks")) SetBlock(0, 600, "851.0125", "806.0125");
    EXPECT_EQ(Image(version), older) << text;
    // A read leaves the first system showing, and the conventional groups belong to the second.
    Press(nextSystem);
    for (int row = 0; const auto& [decode, encode] : ids) {
      EXPECT_EQ(db[groupData_convChannel].GetValue(row), 100 * row + 2) << text;
      EXPECT_EQ(db[groupData_decodeID].GetValue(row), decode) << text;
      // The row advances here, in the last of the three checks, so a check added below it would
      // look at the next row.
      EXPECT_EQ(db[groupData_encodeID].GetValue(row++), encode) << text;
    }
  }
  ASSERT_TRUE(Read(image));
  EXPECT_EQ(Image(), image);
  EXPECT_EQ(TakeMessages(), "");
}

TEST_P(BothPrograms, WhateverDamagedDataAreTakenCanBeSavedAndLoaded) {
  const Items sound = DemoRadio();
  // The fixed seed repeats the same damage from run to run, so a failing round can be reproduced.
  std::mt19937 random(1);
  for (int round = 0; round < 500; ++round) {
    Items items = sound;
    for (int faults = 0; faults < 3; ++faults) {
      std::string& hex = std::next(items.begin(), static_cast<int>(random() % items.size()))->second;
      // Picks a byte boundary: four bytes are 11 characters, 11 / 3 + 1 = 4, giving offsets 0, 3,
      // 6 or 9. For an empty item the offset is 0 and the replacement adds a byte instead.
      hex.replace(random() % (hex.size() / 3 + 1) * 3, 2, ToHex({static_cast<std::uint8_t>(random())}));
    }
    // Refusing damaged data is a valid result; the test only concerns data that were accepted.
    if (!Read(items)) continue;
    db[currentSystemType].Validate(0);
    // Drops what the read and the validation reported, so that the check at the end of the round
    // sees only messages from saving and loading.
    TakeMessages();
    ASSERT_EQ(file.Decode(file.Encode().value()), Database::Outcome::Taken) << testing::PrintToString(items);
    ASSERT_EQ(TakeMessages(), "");
  }
}

// A data file names the program's product and its newest version, whatever version the data came from.
INSTANTIATE_TEST_SUITE_P(, BothPrograms,
                         testing::Values(Program{"kpt7185c",
                                                 MakeProduct,
                                                 105,
                                                 {"0101", "0102", "0200", "0201"},
                                                 1171,
                                                 "f0000054B37313835DB\r\n\0f0000043032303139\r\n\0"s},
                                         Program{"kpt7180c",
                                                 k7180::MakeProduct,
                                                 100,
                                                 {"0101", "0102", "0200"},
                                                 771,
                                                 "f0000054B37313830E0\r\n\0f000004303230303A\r\n\0"s}));

}  // namespace
}  // namespace kpt::k7185
