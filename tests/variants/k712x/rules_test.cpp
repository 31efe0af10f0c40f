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

TEST_F(Rules, AK7123KeepsTheFleetsBoundForTwoDigits) {
  Type(radioModel, "K7123");
  Type(ftIndNum, "6050");
  EXPECT_EQ(Type(highIndNumInFt, "50"), "ERROR! Out of bounds - 50 is greater than 20");
}

TEST_F(Rules, EachBandHasItsOwnEdges) {
  Type(radioModel, "K7125");
  AddRows(convChan, 1);
  const struct {
    int code;
    std::string lowest, highest, below, above;
  } cases[] = {
      {32, "500.00000", "530.00000", "499.99500", "530.00500"},
      {33, "220.00000", "270.00000", "219.99500", "270.00500"},
      {34, "66.00000", "88.00000", "65.99500", "88.00500"},
      {35, "136.00000", "174.00000", "135.99500", "174.00500"},
      {36, "175.00000", "235.00000", "174.99500", "235.00500"},
      {37, "400.00000", "470.00000", "399.99500", "470.00500"},
      {38, "450.00000", "520.00000", "449.99500", "520.00500"},
      {39, "330.00000", "360.00000", "329.99500", "360.00500"},
      {40, "800.00000", "870.00000", "799.98750", "870.01250"},
      {41, "360.00000", "410.00000", "359.99500", "410.00500"},
  };
  for (const auto& [code, lowest, highest, below, above] : cases) {
    db[radioType].SetValue(code);
    EXPECT_EQ(Type(convChan_rxFreq, lowest), "") << code;
    EXPECT_EQ(Type(convChan_rxFreq, highest), "") << code;
    EXPECT_EQ(Type(convChan_rxFreq, below), "ERROR! Out of bounds - " + below + " is less than " + lowest) << code;
    EXPECT_EQ(Type(convChan_rxFreq, above), "ERROR! Out of bounds - " + above + " is greater than " + highest) << code;
  }
  db[radioType].SetValue(42);
  EXPECT_EQ(Type(convChan_rxFreq, "855.00000"), "ERROR! RX Frequency minus 6.25 KHz must be a multiple of 12.5 KHz.");
  EXPECT_EQ(Type(convChan_rxFreq, "855.00625"), "");
}

TEST_F(Rules, AnAnnNumberIsNotCheckedUnderAnotherScheme) {
  Type(radioModel, "K7123");
  EXPECT_EQ(Type(ANNownIndNum, "7x"), "");
  EXPECT_EQ(db[ANNownIndNum].GetValue(), "7x");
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
  Type(diallingScheme, "Norv ANN");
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
