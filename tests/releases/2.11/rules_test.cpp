/*
 * Checks the rules of release 2.11 on a bare database, without running the program. A test types a
 * value as a user would and looks at the message that comes back, which is empty when the value is
 * taken. It then looks at which fields and pages are open, or at the bytes an item packs to. The
 * order of typing matters, since the dialling scheme or the network type decides what later values
 * may be.
 */
#include "releases/2.11/r211_test.h"

namespace kpt::r211 {
namespace {

using testing::HasSubstr;
using Rules = R211Test;

TEST_F(Rules, TheDatabaseHasItsFieldsOfEachKind) {
  std::map<FieldKind, int> counts;
  for (const auto& item : db.GetItems()) ++counts[item->GetKind()];
  // Whole maps are compared, so a field of a kind not listed here fails the test too.
  EXPECT_EQ(counts, (std::map<FieldKind, int>{{FieldKind::Enum, 68},
                                              {FieldKind::Button, 8},
                                              {FieldKind::String, 21},
                                              {FieldKind::Integer, 111},
                                              {FieldKind::Table, 12}}));
}

// The four digits are two for the major and two for the minor version: 0302 is 3.2 and 0299 is
// 2.99. The count of databases knows no upper limit, so 0321 still counts two although the check
// refuses it.
TEST_F(Rules, TakesRadiosUpToVersionThreeTwentyAndTwoDatabasesFromThree) {
  const struct {
    std::string_view version;
    std::optional<Version> taken;
    int databases;
  } cases[] = {
      {"0320", Version{3, 20}, 2}, {"0302", Version{3, 2}, 2}, {"0300", Version{3, 0}, 2}, {"0299", Version{2, 99}, 0},
      {"0219", Version{2, 19}, 0}, {"0321", std::nullopt, 2},  {"0400", std::nullopt, 2},
  };
  for (const auto& [version, taken, databases] : cases) {
    const Identity identity{"K7150", std::string(version)};
    EXPECT_EQ(database.Check(identity, Operation::Load), taken) << version;
    EXPECT_EQ(database.GetDefinition().countDatabases(identity), databases) << version;
  }
}

TEST_F(Rules, OnlyTheLineInterfaceOpensTheDataPages) {
  // Adds two truth values, so 1 would mean that the two pages no longer open and close together.
  const auto countOpen = [&] {
    return db.IsPageEnabled("Unit - UIM Setup") + db.IsPageEnabled("Unit - Data Parameters");
  };
  EXPECT_EQ(countOpen(), 0);
  Type(optBrdType, "CCI/Line Interface");
  EXPECT_EQ(countOpen(), 2);
  Type(optBrdType, "Signalling Interface");
  EXPECT_EQ(countOpen(), 0);
  // Here the board comes from unpacked data instead of typing, and must open the pages just the
  // same.
  Unpack({{129, "02"}, {131, ""}});
  EXPECT_EQ(countOpen(), 2);
}

TEST_F(Rules, EachAnnNumberMustBeOfItsOwnKindOfParty) {
  Type(diallingScheme, "Norv ANN");
  EXPECT_THAT(Type(ANNownIndNum, "70"), HasSubstr("Wrong number of digits"));
  EXPECT_THAT(Type(ANNownIndNum, "70090"), HasSubstr("is a number of a group"));
  for (const TextId field : {ANNownGpNumOne, ANNownGpNumTwo, ANNownGpNumThree, ANNownGpNumFour}) {
    EXPECT_THAT(Type(field, "70020"), HasSubstr("is a number of an individual radio"));
    // Both messages are joined, so either refusal would show. A group may also be 0.
    EXPECT_EQ(Type(field, "70090") + Type(field, "0"), "");
  }
}

TEST_F(Rules, TheFirstAnnGroupOpensTheGroupRange) {
  Type(diallingScheme, "Norv ANN");
  EXPECT_TRUE(db[ANNownGpNumFour].IsEnabled());
  Type(ANNownGpNumOne, "0");
  EXPECT_FALSE(db[numRngForGpCallsLowVal].IsEnabled());
  // Row 3 is the fourth group: the first ANN number governs the address rows as well as the range.
  EXPECT_FALSE(db[ownGpAdr_ident].IsEnabled(3));
  Type(ANNownGpNumOne, "70090");
  EXPECT_TRUE(db[numRngForGpCallsLowVal].IsEnabled());
  Type(diallingScheme, "MPT1343");
  EXPECT_FALSE(db[ANNownGpNumFour].IsEnabled());
}

TEST_F(Rules, TheLimitsAreTheReleasesOwn) {
  EXPECT_THAT(Type(numPresselOffMsg, "0"), HasSubstr("less than 1"));
  EXPECT_THAT(Type(sosCallTimeLimit, "0"), HasSubstr("less than 10"));
  // 10 is within the bounds and meets a second rule, with a message of its own.
  EXPECT_THAT(Type(sosCallTimeLimit, "10"), HasSubstr("CALL TIME LIMIT"));
  EXPECT_THAT(Type(await, "6"), HasSubstr("greater than 5"));
  EXPECT_THAT(Type(ntIdentCode, "4"), HasSubstr("greater than 3"));
  // The upper bound of ntIdentCode follows the network type, so the type has to change before 127
  // (7F) is taken.
  Type(ntType, "Regional");
  EXPECT_EQ(Type(ntIdentCode, "127"), "");
  EXPECT_EQ(Packed(19), "7F");

  Type(econTimeoutWithIgnOnEnabled, "Disabled");
  // A disabled timeout is packed as 10 seconds (00 0A); the other stays at 60 (00 3C).
  EXPECT_EQ(Packed(116), "00 0A 00 3C");
}

TEST_F(Rules, TheReleasesOwnNumbersAndTextsHaveTheirBounds) {
  const struct {
    NumberId field;
    std::string text, refusal;
  } cases[] = {
      {qSize, "0", "less than 1"},
      {qSize, "21", "greater than 20"},
      {qSize, "20", ""},
      {vDPVersionNum, "32767", ""},
      {vDPVersionNum, "32768", "greater than 32767"},
      {databaseToProgram, "2", ""},
      {databaseToProgram, "3", "greater than 2"},
  };
  for (const auto& [field, text, refusal] : cases) {
    const std::string message = Type(field, text);
    // An empty text is part of any message, so HasSubstr would pass whatever came back; a value
    // that must be taken is compared with "" instead.
    if (refusal.empty()) {
      EXPECT_EQ(message, "") << text;
    } else {
      EXPECT_THAT(message, HasSubstr(refusal)) << text;
    }
  }
  for (const TextId field : {cbsn, ANNownGpNumOne, ANNownGpNumTwo, ANNownGpNumThree, ANNownGpNumFour}) {
    EXPECT_EQ(db[field].GetMaxLength(), 8);
  }
}

}  // namespace
}  // namespace kpt::r211
