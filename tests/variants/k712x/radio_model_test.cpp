/*
 * Follows the radio model field and what hangs on it: which pages open, which fields are locked,
 * how call strings are laid out and which radios are accepted. The model changes in two ways, by
 * typing it or by handing the database a radio's identity through Check or Take, and the two treat
 * existing presets differently. Check yields the version of an accepted radio and nothing for a
 * refused one, and some refusals leave a message that TakeMessages collects.
 */
#include "variants/k712x/k712x_test.h"

namespace kpt::k712x {
namespace {

using namespace std::string_literals;
using RadioModel = K712XTest;

TEST_F(RadioModel, OpensThePagesAndLimitsDespatching) {
  const auto countPages = [this] {
    // The temporary product lasts until the whole expression has been evaluated, which is enough
    // because a count is returned and no iterator into its pages.
    return std::ranges::count_if(MakeProduct().pages,
                                 [this](const PageForm& page) { return db.IsPageEnabled(page.title); });
  };
  EXPECT_EQ(countPages(), 1);
  Type(radioModel, "K7125");
  EXPECT_EQ(countPages(), 16);
  EXPECT_FALSE(db[callQueuing].IsLocked());
  Type(callQueuing, "Full");
  Type(radioIsADesp, "Enabled");

  Type(radioModel, "K7123");
  // A model without these functions resets them as well as locking them, so the values typed for
  // the K7125 do not survive behind a lock.
  EXPECT_EQ(db[callQueuing].GetText(), "None");
  EXPECT_EQ(db[radioIsADesp].GetText(), "Disabled");
  EXPECT_TRUE(db[callQueuing].IsLocked() && db[radioIsADesp].IsLocked() && db[maxNumOfStr].IsLocked());
  Type(radioModel, "Not Set");
  EXPECT_EQ(countPages(), 1);
}

TEST_F(RadioModel, IsTakenOnlyFromAnAcceptedRadio) {
  // In turn: another product, a version above 5.1, a version with a letter in it, and no identity
  // at all. None of them may touch the model field.
  for (const Identity& refused : {Identity{"K7150", "0501"}, {"K7123", "0502"}, {"K7123", "05x1"}, {"", ""}}) {
    EXPECT_FALSE(database.Check(refused, Operation::Program)) << refused.product << refused.version;
    EXPECT_EQ(db[radioModel].GetText(), "Not Set");
  }
  // The trailing D is dropped for the model field, and the four digits are read as two pairs,
  // major and minor.
  EXPECT_EQ(database.Check({"K7123D", "0501"}, Operation::Program), (Version{5, 1}));
  EXPECT_EQ(db[radioModel].GetText(), "K7123");
  EXPECT_EQ(TakeMessages(), "");

  EXPECT_FALSE(database.Check({"K7125D", "0501"}, Operation::Read));
  EXPECT_EQ(TakeMessages(),
            "ERROR! Radio Model field is set to K7123, but you are trying to program a K7125. "
            "Please change Radio Model selection.");
  // Loading a file replaces the model without asking, whereas the radio just before was refused
  // for the same mismatch.
  EXPECT_EQ(database.Take({"K7125", "0501"}, {}, Operation::Load), Database::Outcome::Taken);
  EXPECT_EQ(db[radioModel].GetText(), "K7125");
}

TEST_F(RadioModel, AnEarlyK7120MustBeChosenFirst) {
  // The s suffix keeps the zero byte; as a plain literal the version would end after its first
  // character.
  const Identity early{" 0", "\x01\x00"s};
  EXPECT_FALSE(database.Check(early, Operation::Read));
  EXPECT_EQ(TakeMessages(), "ERROR! Radio Model field should be set to K7120 before reading or writing the radio.");
  Type(radioModel, "K7120");
  EXPECT_EQ(database.Check(early, Operation::Read), (Version{1, 0}));
  // Each half of a byte of BCD is one digit of the version.
  EXPECT_EQ(database.Check({" 0", "\x01\x05"}, Operation::Read), (Version{1, 5}));
  EXPECT_EQ(database.Check({" 0", "\x03\x20"}, Operation::Read), (Version{3, 20}));
  EXPECT_EQ(database.Check({" 0", "\x05\x01"}, Operation::Read), (Version{5, 1}));
  // The refusals in turn: a version above 5.1, a half byte above 9 in the major and in the minor
  // part, another product code, and a version of one byte.
  EXPECT_FALSE(database.Check({" 0", "\x05\x02"}, Operation::Read));
  EXPECT_FALSE(database.Check({" 0", "\x0A\x01"}, Operation::Read));
  EXPECT_FALSE(database.Check({" 1", "\x01\x05"}, Operation::Read));
  EXPECT_FALSE(database.Check({" 0", "\x01\x0A"}, Operation::Read));
  EXPECT_FALSE(database.Check({" 0", "\x01"}, Operation::Read));
}

TEST_F(RadioModel, FirmwareWithout800MHzIsReadButNotProgrammed) {
  const std::string message = "ERROR! This radio firmware does not support 800MHz band frequencies.";
  Type(radioModel, "K7120");
  db[radioType].SetValue(40);
  EXPECT_FALSE(database.Check({" 0", "\x01\x09"}, Operation::Program));
  EXPECT_EQ(TakeMessages(), message);
  // Reading goes ahead in spite of the message; programming the same radio does not. The limit of
  // 1.10 is where a K7120's channel records gain the byte for the 17th bit of a count.
  EXPECT_TRUE(database.Check({" 0", "\x01\x09"}, Operation::Read));
  EXPECT_EQ(TakeMessages(), message);
  EXPECT_EQ(database.Check({" 0", "\x01\x10"}, Operation::Program), (Version{1, 10}));
  // The minor number 5 is below 10, but the comparison takes the major number first.
  EXPECT_EQ(database.Check({" 0", "\x02\x05"}, Operation::Program), (Version{2, 5}));
  EXPECT_EQ(TakeMessages(), "");
}

TEST_F(RadioModel, TheMinorByteOfTheFirmwareIsSigned) {
  const std::string message = "ERROR! This radio firmware does not support 800MHz band frequencies.";
  Type(radioModel, "K7120");
  db[radioType].SetValue(40);
  // As a signed byte 80 hex is -128, which puts it below the 10 hex of version 1.10, so the 800
  // MHz message appears.
  EXPECT_FALSE(database.Check({" 0", "\x01\x80"}, Operation::Program));
  EXPECT_EQ(TakeMessages(), message);
  // 0F is 15 and also lies below 10 hex, hence the message. Reading is refused too, because F is
  // not a decimal digit.
  EXPECT_FALSE(database.Check({" 0", "\x01\x0F"}, Operation::Read));
  EXPECT_EQ(TakeMessages(), message);
}

TEST_F(RadioModel, TwoDatabasesCameWithVersion3) {
  const auto& count = database.GetDefinition().countDatabases;
  EXPECT_EQ(count({"K7120", "0299"}), 0);
  EXPECT_EQ(count({"K7120", "0300"}), 2);
  EXPECT_EQ(count({" 0", "0300"}), 0);
}

TEST_F(RadioModel, AK7120HasFourFixedPresets) {
  // Digits are half bytes and F ends a string: 1, 11, empty, 33, empty, 6, 7. They go in order to
  // the despatcher button, presets 0 to 3, the function button and the last field, so an empty
  // preset still needs its end mark.
  Read("K7120", {5, 1}, {{114, "1F 11 FF 33 FF 6F 7F"}});
  EXPECT_EQ(db[accessRange].GetText(), " 0 - 3");
  EXPECT_EQ(db[presetCallStrings].GetRowCount(), 4);
  EXPECT_EQ(db[presetCallStrings_callStr].GetValue(2), "33");
  EXPECT_EQ(db[fcnButtonCallStr].GetValue(), "6");
  EXPECT_EQ(db[ecrCallStr].GetValue(), "7");
  EXPECT_EQ(Packed(114), "1F 11 FF 33 FF 6F 7F");
  EXPECT_TRUE(db[presetCallStrings_accessNum].IsLocked());
  EXPECT_FALSE(db[presetCallStrings].DeleteRow(0));

  // The limit of four rows belongs to the model and must go with it.
  db.SetAllDefaults();
  EXPECT_EQ(db[presetCallStrings].GetMaxRows(), 20);
}

TEST_F(RadioModel, AK7120ReadsItsFourthPreset) {
  // The fourth preset, 44, starts in the middle of a byte: F4 ends preset 2 and begins preset 3,
  // and 4F ends it.
  Read("K7120", {5, 1}, {{114, "1F 11 FF 33 F4 4F 6F 7F"}});
  EXPECT_EQ(db[presetCallStrings_callStr].GetValue(3), "44");
  EXPECT_EQ(db[presetCallStrings_accessNum].GetValue(3), 3);
  EXPECT_EQ(db[fcnButtonCallStr].GetValue(), "6");
}

TEST_F(RadioModel, ANewDatabaseHasTheVariantsDefaults) {
  EXPECT_EQ(db[radioModel].GetText() + ", " + db[configuration].GetText(), "Not Set, Not Set");
  EXPECT_EQ(db[configuration].GetValue(), 0);
  EXPECT_EQ(db[multipleRegistration].GetText(), "Enabled");
  EXPECT_EQ(db[ownGpAdr].GetRowCount(), 1);
  EXPECT_EQ(db[ownGpAdr].GetMaxRows(), 4);
  Type(radioModel, "K7125");
  AddRows(presetCallStrings, 1);
  EXPECT_EQ(Type(presetCallStrings_accessNum, "20"), "ERROR! Out of bounds - 20 is greater than 19");
}

TEST_F(RadioModel, ACallStringOfMoreThan32DigitsEndsAtItsEndMark) {
  // The radio finds a string by counting end marks, so the digits beyond a field's 31 start no string of their own.
  const struct {
    std::string model;
    std::string item114;
    std::string despatcher;
    std::string firstPreset;
    int presets;
  } cases[] = {
      {"K7120", Repeat("11", 17) + " F2 FF FF 6F 7F", std::string(31, '1'), "2", 4},
      {"K7123", "F2" + Repeat("22", 16) + " 2F" + Repeat("FF", 9) + " F6 F7 FF", "", std::string(31, '2'), 1},
  };
  for (const auto& [model, item114, despatcher, firstPreset, presets] : cases) {
    Read(model, {5, 1}, {{114, item114}});
    EXPECT_EQ(db[despButtonCallStr].GetValue(), despatcher) << model;
    EXPECT_EQ(db[presetCallStrings].GetRowCount(), presets) << model;
    EXPECT_EQ(db[presetCallStrings_callStr].GetValue(0), firstPreset) << model;
    EXPECT_EQ(db[presetCallStrings_callStr].GetValue(presets - 1), presets == 1 ? firstPreset : "") << model;
    EXPECT_EQ(db[fcnButtonCallStr].GetValue(), "6") << model;
    EXPECT_EQ(db[ecrCallStr].GetValue(), "7") << model;
  }
}

TEST_F(RadioModel, PresetsKeepTheirNumbersWhileTheModelHasThem) {
  Type(radioModel, "K7123");
  AddRows(presetCallStrings, 2);
  // New rows already have numbers of their own, 0 and 1, so giving the first row a 1 collides with
  // the second.
  EXPECT_EQ(Type(presetCallStrings_accessNum, "1"), "ERROR! This access number has already been used");
  EXPECT_EQ(Type(presetCallStrings_callStr, "5A"),
            "ERROR! CALL STRINGS may contain the following characters '0' - '9', '*' and '#'.");
  Type(presetCallStrings_accessNum, "5");
  Type(presetCallStrings_callStr, "55");
  Type(presetCallStrings_accessNum, "2", 1);
  Type(presetCallStrings_callStr, "22", 1);
  Type(radioModel, "K7125");
  // Strings are packed by access number, not by row: the despatcher button and presets 0 and 1 are
  // empty, then come 22 for preset 2, two empty ones and 55 for preset 5. The remaining end marks
  // fill up presets 6 to 19 and the last two strings.
  const std::string bytes = "FF F2 2F FF 55" + Repeat("FF", 9);
  EXPECT_EQ(Packed(114), bytes);

  Type(radioModel, "K7120");
  // Preset 5 has no place among four, so its string is dropped while preset 2 stays.
  EXPECT_EQ(Packed(114), "FF F2 2F FF FF");
  Type(radioModel, "K7123");
  // Typing another model after a K7120 clears its four fixed rows and unlocks their numbers.
  EXPECT_EQ(db[presetCallStrings].GetRowCount(), 0);
  EXPECT_FALSE(db[presetCallStrings_accessNum].IsLocked());

  Read("K7123", {5, 1}, {{114, bytes}});
  EXPECT_EQ(db[presetCallStrings].GetRowCount(), 2);
  // Rows read from a radio come in the order of their numbers, so preset 5 is now second although
  // it was typed first.
  EXPECT_EQ(db[presetCallStrings_accessNum].GetValue(1), 5);
}

TEST_F(RadioModel, AK7120NumbersItsFourPresetsFromZero) {
  Type(radioModel, "K7123");
  AddRows(presetCallStrings, 2);
  Type(presetCallStrings_accessNum, "5");
  Type(presetCallStrings_accessNum, "2", 1);
  Type(presetCallStrings_callStr, "22", 1);
  Type(radioModel, "K7120");
  ASSERT_EQ(db[presetCallStrings].GetRowCount(), 4);
  // The numbers are now tied to the rows. The string of preset 2 moves from the second row to the
  // third, where its number still fits.
  for (const int row : {0, 1, 2, 3}) EXPECT_EQ(db[presetCallStrings_accessNum].GetValue(row), row);
  EXPECT_EQ(db[presetCallStrings_callStr].GetValue(2), "22");
}

TEST_F(RadioModel, ChoosingAModelLocksTheFormsOfTheOtherScheme) {
  Type(radioModel, "K7125");
  EXPECT_TRUE(db[annNumModel].IsLocked());
  EXPECT_FALSE(db[ownIndNum].IsLocked());
}

TEST_F(RadioModel, ProgrammingLeavesThePresets) {
  Read("K7120", {5, 1}, {{114, "F1 1F FF FF FF"}});
  Type(radioModel, "Not Set");
  // Check fills in the model from the radio, as none is chosen. Unlike typing a model, this keeps
  // the preset 11, repacks it for 20 presets and lets rows be added again.
  ASSERT_TRUE(database.Check({"K7125", "0501"}, Operation::Program));
  EXPECT_EQ(Packed(114), "F1 1F" + Repeat("FF", 11));
  EXPECT_TRUE(db[presetCallStrings].MayInsertRow());
}

}  // namespace
}  // namespace kpt::k712x
