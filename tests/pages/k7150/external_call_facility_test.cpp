/*
 * Types emergency call settings as a user would and checks which fields unlock, which times are
 * refused and what item 115 then holds.
 */
#include "pages/k7150/k7150_test.h"

namespace kpt::k7150 {
namespace {

using ExternalCallFacility = K7150Test;

TEST_F(ExternalCallFacility, SosSettingsNeedACallString) {
  Type(ecrCallStr, "112");
  EXPECT_TRUE(db[sosRxTime].IsEnabled());
  Type(sosCalls, "Disabled");
  EXPECT_FALSE(db[numOfRetries].IsEnabled());

  Type(ecrCallStr, "");
  EXPECT_FALSE(db[sosCalls].IsEnabled());
  Type(ecrCallStr, "9");
  EXPECT_TRUE(db[sosCalls].IsEnabled());
  // The switch can be edited again but is still off, so the retries stay locked.
  EXPECT_FALSE(db[numOfRetries].IsEnabled());
}

TEST_F(ExternalCallFacility, TimesMustFitTheLimit) {
  // A new database has 8 and 7 as its two times, so 15 is the least limit accepted.
  EXPECT_EQ(Type(sosCallTimeLimit, "14"),
            "ERROR! The CALL TIME LIMIT must be greater than or equal to the sum of the RX TIME and TX TIME.");
  EXPECT_EQ(Type(sosCallTimeLimit, "30"), "");
  EXPECT_EQ(Type(sosTxTime, "23"), "");
  // 23 + 8 is 31, over the limit of 30; the last byte below shows that the refused 8 did not
  // replace the 7.
  EXPECT_EQ(Type(sosRxTime, "8"),
            "ERROR! The sum of the TX TIME and the RX TIME must be less than or equal to the CALL TIME LIMIT.");
  EXPECT_EQ(Packed(115), "1E 14 17 07");
}

TEST_F(ExternalCallFacility, NoLimitClearsBothTimes) {
  EXPECT_EQ(Type(sosCallTimeLimit, "0"), "");
  EXPECT_EQ(Packed(115), "00 14 00 00");
  EXPECT_EQ(Type(sosCallTimeLimit, "5"), "ERROR! Out of bounds - 5 is less than 10");
}

}  // namespace
}  // namespace kpt::k7150
