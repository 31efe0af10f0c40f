/*
 * Drives the radio's specification pages through a database fixture. Values are typed, pressed or
 * set directly, then packed into numbered items for a given radio version, or items are unpacked
 * and the resulting values read back. The expected bytes fix the wire format of band data, serial
 * numbers, board choices and network settings, and the version at which an item appears or changes
 * form. The radio type is the shared state behind the band tests, so it has to be set before
 * anything that depends on it is packed or checked.
 */
#include "pages/k7150/forms/forms.h"
#include "pages/k7150/k7150_test.h"
#include "pages/k7150/rules/radio_type.h"

namespace kpt::k7150 {
namespace {

class Specifications : public K7150Test {
 protected:
  // Both data pages must be open or closed together. A disagreement is reported here as a failure,
  // and the answer then follows the first page.
  bool DataPagesEnabled() {
    EXPECT_EQ(db.IsPageEnabled("Unit - UIM Setup"), db.IsPageEnabled("Unit - Data Parameters"));
    return db.IsPageEnabled("Unit - UIM Setup");
  }
};

TEST_F(Specifications, BandDataFollowTheRadioType) {
  EXPECT_EQ(Packed(113), "40");
  db[radioType].SetValue(37);
  EXPECT_EQ(Packed(113), "80");
  // Splits travel as two sets of three counts, each set led by a byte with the high bits. For type
  // 37 the first set counts 5 kHz steps: 417 MHz is 83400, or 0x145C8, sent as 45 C8 with bit 16
  // in the 07. The second set counts 6.25 kHz steps, so 417 MHz is 66720, or 0x104A0.
  EXPECT_EQ(Packed(122, {3, 1}), "07 45 C8 53 10 61 20 07 04 A0 0F 40 1A 80");
  db[radioType].SetValue(43);
  // From 3.2 the lead byte has two bits per count, lowest pair first. At 6.25 kHz, 910 MHz is
  // 145600, or 0x238C0, which has bit 17 but not bit 16; three such counts give 2A.
  EXPECT_EQ(Packed(122, {3, 2}), "15 1C 60 22 A0 28 E0 2A 38 C0 45 40 51 C0");
  EXPECT_EQ(Packed(122, {3, 1}), "07 1C 60 22 A0 28 E0 00 38 C0 45 40 51 C0");
  // Where a count has bit 17, an older radio is given bit 16 alone.
  db[radioType].SetValue(40);
  EXPECT_EQ(Packed(122, {3, 2}), "14 FF 50 04 A0 0A 40 29 FE A0 09 40 14 80");
  EXPECT_EQ(Packed(122, {3, 1}), "06 FF 50 04 A0 0A 40 01 FE A0 09 40 14 80");
}

TEST_F(Specifications, EveryRadioTypeHasItsBand) {
  // Frequencies are in hertz. The constant goes with the size of the offset and not its sign: 10.7
  // MHz gives 28, 27.7 MHz gives 40, and 49.1 or 61.9 MHz gives 80.
  const struct {
    int code;
    std::string bandConstant;
    std::int32_t lowest, highest, ifOffset;
    std::array<std::int32_t, 3> splits;
  } cases[] = {
      {32, "80", 500'000'000, 530'000'000, -49'100'000, {507'000'000, 515'000'000, 522'000'000}},
      {33, "40", 220'000'000, 270'000'000, -27'700'000, {232'000'000, 244'000'000, 257'000'000}},
      {34, "28", 66'000'000, 88'000'000, 10'700'000, {71'000'000, 76'000'000, 82'000'000}},
      {35, "40", 136'000'000, 174'000'000, 27'700'000, {145'000'000, 154'000'000, 164'000'000}},
      {36, "40", 175'000'000, 235'000'000, -27'700'000, {188'000'000, 203'000'000, 218'000'000}},
      {37, "80", 400'000'000, 470'000'000, -49'100'000, {417'000'000, 434'000'000, 452'000'000}},
      {38, "80", 450'000'000, 520'000'000, -49'100'000, {467'000'000, 484'000'000, 502'000'000}},
      {39, "80", 330'000'000, 366'000'000, -49'100'000, {339'000'000, 348'000'000, 357'000'000}},
      {40, "80", 800'000'000, 870'000'000, -61'900'000, {817'000'000, 834'000'000, 852'000'000}},
      {41, "80", 360'000'000, 410'000'000, -49'100'000, {372'000'000, 384'000'000, 397'000'000}},
      {42, "80", 800'000'000, 870'000'000, -61'900'000, {817'000'000, 834'000'000, 852'000'000}},
      {43, "80", 896'000'000, 941'000'000, -61'900'000, {910'000'000, 930'000'000, 950'000'000}},
  };
  for (const auto& [code, bandConstant, lowest, highest, ifOffset, splits] : cases) {
    SCOPED_TRACE(code);
    db[radioType].SetValue(code);
    EXPECT_EQ(Packed(113), bandConstant);
    EXPECT_EQ(GetRadioTypeMinFrequency(db), lowest);
    EXPECT_EQ(GetRadioTypeMaxFrequency(db), highest);
    EXPECT_EQ(GetRadioTypeIfOffset(db), ifOffset);
    EXPECT_EQ(GetRadioType(db).splits, splits);
  }
}

TEST_F(Specifications, BandDataDecideARadioTypeThatIsInDoubt) {
  // A code of 00 is settled by the first split: 0x145C8 steps of 5 kHz are 417 MHz, hence type 37.
  // Code 2B (43) loses to a split of 817 MHz, which types 40 and 42 share, and 42 is chosen. Code
  // 29 (41) stands although the split is that of type 37. A count of 1 fits no band and ends as
  // 43.
  const std::tuple<const char*, const char*, Version, int> cases[] = {
      {"00", "07 45 C8", {3, 1}, 37}, {"00", "15 45 C8", {3, 2}, 37}, {"2B", "14 FF 50", {3, 2}, 42},
      {"29", "15 45 C8", {3, 2}, 41}, {"00", "00 00 01", {3, 2}, 43},
  };
  for (const auto& [code, split, version, type] : cases) {
    Unpack({{128, code}, {122, split}}, version);
    EXPECT_EQ(db[radioType].GetValue(), type) << code << ", " << split;
  }
}

TEST_F(Specifications, ValidationFindsFrequenciesLeftOffTheRasterByANewRadioType) {
  AddRows(convChan, 2);
  AddRows(trunkChanBlk, 2);
  const std::tuple<PageForm, NumberId, std::string> cases[] = {
      {WN_UNIT_CONVENTIONAL_CHANNELS(), convChan_rxFreq, "RX"},
      {WN_UNIT_CONVENTIONAL_CHANNELS(), convChan_txFreq, "TX"},
      {WN_NETWORK_TRUNKED_CHANNEL_BLOCKS(), trunkChanBlk_rxFreq, "RX"},
      {WN_NETWORK_TRUNKED_CHANNEL_BLOCKS(), trunkChanBlk_txFreq, "TX"},
  };
  for (const auto& [page, frequency, side] : cases) {
    db[radioType].SetValue(42);
    // 855.00625 MHz is 68400.5 steps of 12.5 kHz, so it suits type 42 but not type 40. It is put
    // in the second row, so the check has to look past the first.
    db[frequency].SetValue(855'006'250, 1);
    EXPECT_EQ(page.check(db), Verdict::Accept);
    db[radioType].SetValue(40);
    EXPECT_EQ(page.check(db), Verdict::Refuse);
    EXPECT_EQ(TakeMessages(), "ERROR! " + side + " Frequency must be a multiple of 12.5 KHz.");
    // Clearing the frequency keeps it from raising its own message when the other side of the same
    // page is tested.
    db[frequency].SetValue(0, 1);
  }
}

TEST_F(Specifications, SerialNumbersAreReadFromTheRadio) {
  Unpack({{43, "05 03 FF 12 34 56"}, {132, "31 32 33 34 35 36 37 38 39 30"}, {139, "11 00 00 00 00"}});
  EXPECT_EQ(db[manfCode].GetValue(), 5);
  EXPECT_EQ(db[modelCode].GetValue(), 3);
  // The 12 34 of the fourth and fifth bytes ends the number; the last byte, 56, takes no part.
  EXPECT_EQ(db[esn].GetValue(), 0x31234);
  // Ten characters arrive and the first eight are kept.
  EXPECT_EQ(db[chassisSrlNum].GetValue(), "12345678");
  EXPECT_EQ(db[configuration].GetText(), "K7150D");
  Unpack({{139, "12 00 00 00 00"}});
  EXPECT_EQ(db[configuration].GetText(), "Not Set");
}

TEST_F(Specifications, CbsnGoesBackWithTheCheckByteThatCameWithIt) {
  EXPECT_EQ(Packed(137), "");
  // 01 E2 40 is 123456 in binary. The fourth byte is not part of the number, but is kept so that
  // it can be written back unchanged.
  Unpack({{137, "01 E2 40 5A"}}, {3, 20});
  EXPECT_EQ(db[cbsn].GetValue(), "123456");
  EXPECT_EQ(Packed(137, {3, 20}), "01 E2 40 5A");
  EXPECT_EQ(Packed(137, {3, 19}), "");
  Unpack({{137, "00 00 00 5A"}});
  EXPECT_EQ(db[cbsn].GetValue(), "Not Set");

  // The same bytes are ignored at 3.19 and read at 3.20. The older version goes first, while both
  // values are still unset.
  for (const auto& [version, number, configured] :
       {std::tuple{Version{3, 19}, "Not Set", "Not Set"}, std::tuple{Version{3, 20}, "123456", "K7150D"}}) {
    Unpack({{137, "01 E2 40 5A"}, {139, "11 00 00 00 00"}}, version);
    EXPECT_EQ(db[cbsn].GetValue(), number) << version.ToText();
    EXPECT_EQ(db[configuration].GetText(), configured) << version.ToText();
  }
}

TEST_F(Specifications, BoardsThatCannotBeFittedTogetherAreRefused) {
  const std::tuple<ChoiceId, ChoiceId, std::string> conflicts[] = {
      {handsfreeInterface, map27Interface, "Handsfree interface and Map 27 dual port"},
      {handsfreeInterface, lineInterface, "Handsfree interface and Line interface"},
      {handsfreeInterface, scrambleInterface, "Handsfree interface and Scramble"},
      {map27Interface, lineInterface, "Map 27 dual port and Line interface"},
      {map27Interface, scrambleInterface, "Map 27 dual port and Scramble"},
      {lineInterface, scrambleInterface, "Line interface and Scramble"},
      {signallingInterface, scrambleInterface, "Signalling interface and Scramble"},
  };
  for (const auto& [first, second, boards] : conflicts) {
    db.SetAllDefaults();
    // Handsfree and Map 27 clash only with a dual port, so without this line the first pair would
    // be accepted.
    Type(UIMType, "Dual Port");
    EXPECT_EQ(Type(first, "Enabled"), "");
    EXPECT_EQ(Type(second, "Enabled"), "ERROR! The " + boards + " boards can not be fitted together.");
    EXPECT_FALSE(db[second].IsOn());
  }
}

TEST_F(Specifications, PortBNeedsADualPortBoardThatFits) {
  Type(handsfreeInterface, "Enabled");
  // Accepted because the port is not dual yet; the clash shows up when the port type is changed
  // instead.
  EXPECT_EQ(Type(map27Interface, "Enabled"), "");
  EXPECT_NE(Type(UIMType, "Dual Port"), "");
  EXPECT_FALSE(db[xOff].IsEnabled());
  Type(handsfreeInterface, "Disabled");
  EXPECT_EQ(Type(UIMType, "Dual Port"), "");
  EXPECT_TRUE(db[xOff].IsEnabled());
}

TEST_F(Specifications, DataPagesFollowTheBoards) {
  EXPECT_FALSE(DataPagesEnabled());
  Type(lineInterface, "Enabled");
  EXPECT_TRUE(DataPagesEnabled());
  Type(lineInterface, "Disabled");
  EXPECT_FALSE(DataPagesEnabled());
  // Boards read from a radio open the pages just as typed ones do.
  Unpack({{129, "02"}});
  EXPECT_TRUE(DataPagesEnabled());
}

TEST_F(Specifications, OlderRadiosKnowOnlyOneBoard) {
  // Up to 5.0 the item is a single code, from 5.1 a set of bits. Code 02 becomes two bits, 06, and
  // must still return as 02.
  for (const auto& [code, bits] : {std::pair{"00", "00"}, {"01", "01"}, {"02", "06"}, {"03", "08"}}) {
    Unpack({{129, code}}, {5, 0});
    EXPECT_EQ(Packed(129, {5, 1}), bits);
    EXPECT_EQ(Packed(129, {5, 0}), code);
  }
  // 19 sets the bits 01, 08 and 10. An older radio can take just one code and gets 03, the one
  // that belongs to 08.
  Unpack({{129, "19"}}, {5, 1});
  EXPECT_TRUE(db[scrambleInterface].IsOn());
  EXPECT_EQ(Packed(129, {5, 0}), "03");
}

TEST_F(Specifications, EveryPressMustLeadToAnEnabledNetwork) {
  Press(networkOneEnabled);
  EXPECT_EQ(Press(databaseToProgram), "ERROR! Must enable at least one network.");
  Press(networkTwoEnabled);
  EXPECT_EQ(Press(databaseToProgram), "");
  // Network one is still off, so the press is refused and the choice stays at network two.
  EXPECT_EQ(Press(databaseToProgram), "ERROR! Cannot program a disabled network.");
  EXPECT_EQ(db[databaseToProgramField].GetValue(), 2);
  EXPECT_EQ(Packed(145, {3, 0}), "02");
  EXPECT_EQ(Packed(145, {2, 99}), "");
}

TEST_F(Specifications, NetworkNameIsUpperCaseAndEndsWithANul) {
  EXPECT_EQ(Type(networkName, "net-2"), "");
  EXPECT_EQ(Type(networkName, "NET_2"),
            R"(ERROR! NETWORK NAME may include the characters 'A' - 'Z','0' - '9', '*', '/', '\', '+', '-', '<', '>')"
            " and space.");
  EXPECT_EQ(Packed(144, {3, 0}), "4E 45 54 2D 32 00");
  EXPECT_EQ(Packed(144, {2, 99}), "");
  // The last byte is taken as the terminator whatever it holds, so three letters without a NUL
  // yield two. Longer data are cut to eight characters.
  Unpack({{144, "41 42 43"}});
  EXPECT_EQ(db[networkName].GetValue(), "AB");
  Unpack({{144, Repeat("41", 20)}});
  EXPECT_EQ(db[networkName].GetValue(), "AAAAAAAA");
}

}  // namespace
}  // namespace kpt::k7150
