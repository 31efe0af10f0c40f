#include "ltr/k7185/k7185_test.h"
#include "ltr/k7185/rules/radio_types.h"

namespace kpt::k7185 {
namespace {

using RadioItems = K7185Test;

TEST_F(RadioItems, ANewDatabaseIsPackedInOrder) {
  std::vector<int> order;
  for (const RI_ITEM& item : database.GetMap().PackAll({2, 1})) order.push_back(item.GetNumber());
  EXPECT_EQ(order, (std::vector{1, 6, 15, 14, 7, 8, 10, 9, 11, 12, 13}));

  EXPECT_EQ(Packed(1), "");
  EXPECT_EQ(
      Packed(6),
      "28 01 01 20 52 00 E6 A8 98 2E 93 58 01 3F 24 01 46 2C 01 4C D0 00 FF 50 01 04 F0 01 0A 40 80 00 B6 43 01 01 05");
  EXPECT_EQ(Packed(7), "81 01 A0" + Repeat("00", 15));
  EXPECT_EQ(Packed(8), "81 01 01 00 00 00");
  EXPECT_EQ(Packed(11), "81 01 80");
  EXPECT_EQ(Packed(12), "00" + Repeat("00", 6));
  EXPECT_EQ(Packed(15), "03 8F" + Repeat("00", 18));
}

// From 2.01 the base is the band's lowest frequency. Then come the IF offset as sign and magnitude, the three split
// points, and the band constant, each count in 5 kHz and then in 6.25 kHz steps (10 and 12.5 kHz at 800 MHz).
TEST_F(RadioItems, Item6DescribesEachBand) {
  const struct {
    RadioTypeCode band;
    const char* bytes;
  } cases[] = {
      // 163.7 MHz; +27.7 MHz; 145, 154 and 164 MHz.
      {Band136,
       "23 01 00 7F E4 00 66 50 15 A4 11 50 00 71 48 00 78 50 00 80 20 00 5A A0 00 60 40 00 66 80 40 00 B6 42"},
      // 189.3 MHz; -27.7 MHz; 186, 198 and 211 MHz.
      {Band217,
       "24 01 00 93 E4 00 76 50 95 A4 91 50 00 91 50 00 9A B0 00 A4 D8 00 74 40 00 7B C0 00 83 E0 40 00 B6 42"},
      // 350.9 MHz; -49.1 MHz; 416, 434 and 451 MHz.
      {Band400,
       "25 01 01 12 24 00 DB 50 A6 5C 9E B0 01 45 00 01 53 10 01 60 58 01 04 00 01 0F 40 01 19 E0 80 00 B6 42"},
      // 400.9 MHz; -49.1 MHz; 467, 484 and 502 MHz.
      {Band450,
       "26 01 01 39 34 00 FA 90 A6 5C 9E B0 01 6C D8 01 7A 20 01 88 30 01 23 E0 01 2E 80 01 39 C0 80 00 B6 42"},
      // 738.1 MHz; -61.9 MHz; 817, 835 and 852 MHz; and the band's own bit.
      {Band800,
       "28 01 01 20 52 00 E6 A8 98 2E 93 58 01 3F 24 01 46 2C 01 4C D0 00 FF 50 01 04 F0 01 0A 40 80 00 B6 43"},
  };
  for (const auto& [band, bytes] : cases) {
    db[radioType].SetValue(band);
    EXPECT_EQ(Packed(6), std::string(bytes) + " 01 01 05") << band;
    const Items image = Image();
    db[radioType].SetValue(Band217);
    ASSERT_TRUE(Read(image));
    EXPECT_EQ(db[radioType].GetValue(), band);
  }
}

TEST_F(RadioItems, EverySwitchHasItsOwnBit) {
  const struct {
    ChoiceId field;
    const char* value;
    const char* bytes;
  } cases[] = {
      {systemBusyTone, "Disabled", "B4 43"},    {systemRevert, "Fixed", "B2 43"},
      {offHookScan, "Enabled", "BE 43"},        {acknowledgeAlert, "Disabled", "A6 43"},
      {scanning, "Disabled", "96 43"},          {userProgScan, "Enabled", "F6 43"},
      {keypressConfTones, "Disabled", "36 43"}, {auxKeyOpn, "Latching", "B6 41"},
      {auxActiveState, "Low", "B6 47"},         {systemSearch, "Enabled", "B6 4B"},
      {ricRingbackEnabled, "Enabled", "B6 53"}, {dispatchRingbackEnabled, "Enabled", "B6 63"},
      {scanKey, "Disabled", "B6 03"},           {codewordPolarity, "Inverted", "B6 C3"},
  };
  for (const auto& [field, value, bytes] : cases) {
    db.SetAllDefaults();
    Type(field, value);
    EXPECT_EQ(Packed(6).substr(96, 5), bytes) << field.identifier;
    Unpack({});
    EXPECT_EQ(db[field].GetText(), value);
  }
}

TEST_F(RadioItems, KeysAndTones) {
  Fill({{f1Key, "Auxiliary"}, {f2Key, "Tones Level"}, {keypressConfTonesLevel, "Low"}, {hookswitchMonitor, "Enabled"}});
  Unpack({});
  EXPECT_EQ(Packed(10), "00 00 02 05");
  EXPECT_EQ(Packed(13), "02");
}

TEST_F(RadioItems, CodewordCountsEndItem6) {
  Fill({{numTxCodewords, "2"}, {numTurnOffCodewords, "1"}, {numHandshakes, "3"}});
  EXPECT_EQ(Packed(6).substr(102), "02 01 03");
  db.SetAllDefaults();
  Unpack({{6, Packed(6).substr(0, 102) + "01 02 04"}});
  EXPECT_EQ(db[numTxCodewords].GetValue(), 1);
  EXPECT_EQ(db[numTurnOffCodewords].GetValue(), 2);
  EXPECT_EQ(db[numHandshakes].GetValue(), 4);
}

TEST_F(RadioItems, TimersLieInTheRadiosOrder) {
  std::string words;
  for (const int word : Indexes(1, 24)) words += ToHex({1, static_cast<std::uint8_t>(word)});
  Unpack({{9, words}});
  std::string order;
  for (const PageForm& page : {product.pages[5], product.pages[6]}) {
    for (const FormElement& element : page.elements) {
      const auto* number = dynamic_cast<FI_INTEGER*>(db.Find(element.key.identifier));
      if (number && number->GetValue() > 256) order += std::to_string(number->GetValue() - 256) + " ";
    }
  }
  EXPECT_EQ(order, "3 5 1 21 23 12 2 20 22 13 4 6 16 17 7 9 10 11 18 15 8 19 ");
  EXPECT_EQ(Packed(9).substr(0, 17), "01 01 01 02 01 03");
  EXPECT_EQ(Packed(9, {2, 0}).substr(72, 17), "01 0D 00 00 01 0F");
  EXPECT_EQ(Packed(9, {1, 2}).substr(72, 17), "01 0D 00 00 00 3C");
  // An older radio's own time is read all the same.
  Unpack({{9, words}}, {1, 2});
  EXPECT_EQ(db[scanCarrierDetectTime].GetValue(), 0x10F);
}

TEST_F(RadioItems, SerialNumbers) {
  EXPECT_EQ(Validate("Specifications"), "ERROR! 'Not Set' is not a valid option.");
  Unpack({{1, "FF FF FF 00"}, {3, "14"}, {5, Repeat("FF", 10) + Repeat("37", 8)}});
  EXPECT_EQ(db[cbsn].GetValue(), "16777215");
  EXPECT_EQ(Packed(1), "FF FF FF FD");
  EXPECT_EQ(db[configuration].GetText(), "K7185");
  EXPECT_EQ(db[chassisSrlNum].GetValue(), "77777777");
  EXPECT_EQ(Validate("Specifications"), "");

  EXPECT_EQ(Type(cbsn, "16777216"), "ERROR! A valid CBSN is from 1 to 16777215.");
  EXPECT_EQ(Type(cbsn, "0"), "ERROR! A valid CBSN is from 1 to 16777215.");
  // The check byte adds up the three bytes of the number.
  for (const auto& [number, bytes] :
       {std::pair{"1", "00 00 01 01"}, {"1193046", "12 34 56 9C"}, {"65793", "01 01 01 03"}}) {
    Fill({{cbsn, number}});
    EXPECT_EQ(Packed(1), bytes) << number;
  }
  EXPECT_NE(Type(chassisSrlNum, "1234567"), "");
  EXPECT_NE(Type(chassisSrlNum, "1234567A"), "");

  Unpack({{1, "00 00 00 55"}, {3, "15"}});
  EXPECT_EQ(db[cbsn].GetValue(), "Not Set");
  EXPECT_EQ(db[configuration].GetText(), "Not Set");
}

TEST_F(RadioItems, OnlyANewRadioTypeSetsThePolarity) {
  Type(radioType, "K7185-6XX (450-520 MHz)");
  EXPECT_EQ(db[codewordPolarity].GetText(), "Inverted");
  Type(radioType, "K7185-3XX (136-174 MHz)");
  EXPECT_EQ(db[codewordPolarity].GetText(), "Normal");
  // The only band whose IF offset is positive.
  EXPECT_EQ(Packed(6).substr(0, 35), "23 01 00 7F E4 00 66 50 15 A4 11 50");

  Type(codewordPolarity, "Inverted");
  Type(radioType, "K7185-3XX (136-174 MHz)");
  EXPECT_EQ(db[codewordPolarity].GetText(), "Inverted");
}

}  // namespace
}  // namespace kpt::k7185
