/*
 * Checks the port settings and flow control characters: how hexadecimal input is stored and at
 * which versions the values are written and read. The XOFF character changes its item number at
 * 3.3, so reading and writing must switch at the same version.
 */
#include "pages/k7150/k7150_test.h"

namespace kpt::k7150 {
namespace {

using UimSetup = K7150Test;

TEST_F(UimSetup, FlowCharactersAreHexadecimal) {
  EXPECT_EQ(Type(xOn, "1b"), "");
  EXPECT_EQ(db[xOn].GetValue(), "1B");
  EXPECT_EQ(Type(xOff, "G1"), "ERROR! The value entered is not hex number between 0 and FF");
  EXPECT_EQ(Packed(136), "1B");
  EXPECT_EQ(Packed(146), "13");

  Unpack({{136, "0A"}, {146, "00"}});
  // A value read from the radio is shown without a leading zero.
  EXPECT_EQ(db[xOn].GetValue(), "A");
  EXPECT_EQ(db[xOff].GetValue(), "0");
}

TEST_F(UimSetup, PortsAreWrittenFrom201) {
  db[baudRate_PortA].SetValueByStr("1200");
  db[parityPortB].SetValueByStr("Odd");
  db[handshakingModePortB].SetValueByStr("Hardware");
  for (const int item : {135, 136, 137, 146}) EXPECT_EQ(Packed(item, {2, 0}), "") << item;
  EXPECT_EQ(Packed(135, {2, 1}), "01 00 04 25");
  EXPECT_EQ(Packed(136, {2, 1}), "11");

  Unpack({{136, "0A"}}, {2, 0});
  // Version 2.0 does not know the item, so the byte is ignored and the value stays as it was.
  EXPECT_EQ(db[xOn].GetValue(), "11");
  Unpack({{136, "0A"}}, {2, 1});
  EXPECT_EQ(db[xOn].GetValue(), "A");
}

TEST_F(UimSetup, XoffMovesToItsOwnItemAt303) {
  EXPECT_EQ(Packed(137, {3, 2}), "13");
  EXPECT_EQ(Packed(146, {3, 2}), "");
  EXPECT_EQ(Packed(137, {3, 3}), "");
  EXPECT_EQ(Packed(146, {3, 3}), "13");

  // Both items are supplied with different bytes to show which one is read. From 3.20 item 137
  // carries the CBSN, so it must not be taken for XOFF there.
  Unpack({{137, "21"}, {146, "22"}}, {3, 2});
  EXPECT_EQ(db[xOff].GetValue(), "21");
  Unpack({{137, "21"}, {146, "22"}}, {3, 3});
  EXPECT_EQ(db[xOff].GetValue(), "22");
}

}  // namespace
}  // namespace kpt::k7150
