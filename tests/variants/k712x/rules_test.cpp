#include "variants/k712x/k712x_test.h"

namespace kpt::k712x {
namespace {

using Rules = K712XTest;

TEST_F(Rules, AK7123HasTwoDigitFleets) {
  Type(radioModel, "K7123");
  Type(ftGpNum, "3000");
  EXPECT_EQ(Type(highIndNumInFt, "250"), "ERROR! Out of bounds - 250 is greater than 89");
  EXPECT_EQ(Type(highGpNumInFt, "950"), "ERROR! Out of bounds - 950 is greater than 99");
  Type(diallingScheme, "ZVEI");
  EXPECT_EQ(Type(highIndNumInFt, "150"), "");

  Type(radioModel, "K7125");
  EXPECT_EQ(Type(highIndNumInFt, "151"), "ERROR! Out of bounds - 151 is less than 200");
  EXPECT_EQ(Type(highGpNumInFt, "950"), "");
}

TEST_F(Rules, OnAK7120ANewHighestGroupOpensTheCallRange) {
  Type(radioModel, "K7125");
  Type(ftGpNum, "3000");
  Type(highGpNumInFt, "96");
  EXPECT_EQ(db[numRngForGpCallsHighVal].GetValue(), 0);

  Type(radioModel, "K7120");
  Type(highGpNumInFt, "95");
  EXPECT_EQ(db[numRngForGpCallsLowVal].GetValue(), 90);
  EXPECT_EQ(db[numRngForGpCallsHighVal].GetValue(), 95);
  Type(numRngForGpCallsLowVal, "92");
  Type(highGpNumInFt, "95");
  EXPECT_EQ(db[numRngForGpCallsLowVal].GetValue(), 92);
}

TEST_F(Rules, AnnNumbersAreRefusedSilently) {
  Type(radioModel, "K7123");
  Type(diallingScheme, "Nokia ANN");
  Type(annFleetStructure_fpp, "1");
  for (const char* refused : {"7x", "70200"}) {
    EXPECT_EQ(Type(ANNownIndNum, refused), "");
    EXPECT_EQ(db[ANNownIndNum].GetValue(), "70020");
  }
  Type(radioModel, "K7125");
  Type(ANNownIndNum, "70200");
  EXPECT_EQ(db[ANNownIndNum].GetValue(), "70200");
}

TEST_F(Rules, UnitPagesHaveTheirOwnLimits) {
  Type(radioModel, "K7125");
  AddRows(convChan, 4);
  EXPECT_FALSE(db[convChan].MayInsertRow());
  EXPECT_EQ(Type(convChan_accessNum, "105"), "ERROR! Out of bounds - 105 is greater than 104");
  EXPECT_EQ(Type(sosCallTimeLimit, "0"), "ERROR! Out of bounds - 0 is less than 10");
  EXPECT_EQ(db[ecrCallStr].Enter(0, FieldEvent::Leave, "12A"), Verdict::Refuse);
  EXPECT_EQ(TakeMessages(), "ERROR! ECR CALL STRING may contain the following characters '0' - '9', '*' and '#' ");
}

TEST_F(Rules, UserEntryStatusLatches) {
  Type(fcnButtonCallStr, "12");
  Type(fcnButtonOpn, "Momentary");
  Type(fcnButtonFcn, "User Entry Status");
  EXPECT_EQ(Packed(117), "05");
  EXPECT_EQ(db[fcnButtonOpn].GetText(), "Latching");
  EXPECT_EQ(db[fcnButtonCallStr].GetValue(), "");
}

}  // namespace
}  // namespace kpt::k712x
