/*
 * Checks which items release 2.11 writes and reads, in what order, at which versions and with
 * which bits. Tests set fields and compare the hex bytes from Packed, or feed items to Unpack and
 * compare the field texts. A version is major and minor number, so {3, 3} is older than {3, 20}.
 * An item number does not keep one meaning: 137, 138 and 139 carry other data at later versions.
 * Table tests that change fields restore the defaults after each row, so that no value leaks into
 * the next.
 */
#include "releases/2.11/r211_test.h"

namespace kpt::r211 {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using RadioItems = R211Test;

TEST_F(RadioItems, ArePackedInTheOrderOfTheMap) {
  // The whole sequence is compared, so an item added, lost or moved fails here. 43 and 132 are not
  // in it, as they belong to the radio and are listed apart.
  std::vector<int> numbers;
  for (const RI_ITEM& item : database.GetMap().PackAll({3, 20})) numbers.push_back(item.GetNumber());
  EXPECT_THAT(numbers,
              ElementsAreArray({128, 137, 113, 122, 129, 144, 145, 13,  15,  130, 83,  84,  85,  109, 74,  139, 148,
                                1,   4,   5,   138, 147, 140, 6,   8,   7,   9,   2,   3,   20,  111, 102, 107, 103,
                                108, 19,  142, 18,  17,  65,  56,  57,  48,  49,  51,  52,  53,  54,  55,  50,  92,
                                93,  95,  97,  94,  96,  66,  67,  70,  71,  72,  73,  62,  98,  100, 76,  99,  124,
                                31,  21,  143, 22,  25,  23,  24,  101, 121, 104, 16,  59,  82,  116, 120, 118, 112,
                                12,  14,  114, 133, 10,  134, 117, 115, 135, 136, 146, 155, 68,  69,  149, 150, 151,
                                152, 153, 154, 156, 157, 11,  125, 110, 119, 126, 127, 40,  141, 106, 131}));
  EXPECT_THAT(database.GetMap().GetRadioOwnedItems(), ElementsAre(43, 43, 43, 43, 132));
}

TEST_F(RadioItems, ANewDatabaseHasTheReleasesOwnDefaults) {
  // In hex: the 23 of item 128 is radio type 35, the 14 of item 111 a queue size of 20.
  const DatabaseBench::Items expected = {
      {128, "23"},    {129, "00"},          {85, "00 3C"},  {111, "14"},    {19, "81"},           {124, "00 5D"},
      {112, "03 46"}, {135, "01 01 01 01"}, {150, "00 01"}, {151, "14"},    {152, "05"},          {153, "03"},
      {154, "03"},    {156, "01"},          {106, "FF"},    {114, "FF FF"}, {115, "78 14 08 07"},
  };
  for (const auto& [item, bytes] : expected) EXPECT_EQ(Packed(item), bytes) << item;
}

TEST_F(RadioItems, TheReleasesOwnFieldsHaveTheirOwnBits) {
  struct Case {
    FieldId field;
    const char* text;
    int item;
    const char* bytes;
  };
  // Item 135 has two bytes for port A, then two for port B: a baud rate code, then bit 0 for 8
  // data bits, bits 1 and 2 for parity, bit 3 for 2 stop bits, bits 4 and 5 for handshaking. Even
  // parity alone thus turns 01 into 03.
  for (const auto& [field, text, item, bytes] : {
           Case{qIncomingCalls, "Disabled", 112, "13 46"},
           {qSize, "5", 111, "05"},
           {optBrdType, "Signalling Interface", 129, "03"},
           {vDPVersionNum, "258", 150, "01 02"},
           {baudRate_PortA, "600", 135, "00 01 01 01"},
           {bitsPerCharPortA, "7", 135, "01 00 01 01"},
           {parityPortA, "Even", 135, "01 03 01 01"},
           {numStopBitsPortA, "2", 135, "01 09 01 01"},
           {handshakingModePortA, "Software", 135, "01 11 01 01"},
       }) {
    SCOPED_TRACE(field.identifier);
    EXPECT_EQ(Type(field, text), "");
    EXPECT_EQ(Packed(item), bytes);
    db.SetAllDefaults();
  }
}

TEST_F(RadioItems, EitherEconomyTimeoutSetsTheOneSwitch) {
  // Both fields share bit 1 of the first byte, which is set while either is enabled.
  const auto switchBit = [&] { return FromHex(Packed(120)).at(0) & 0x02; };
  Type(econTimeoutWithIgnOnEnabled, "Disabled");
  Type(econTimeoutWithIgnOffEnabled, "Disabled");
  EXPECT_EQ(switchBit(), 0);
  Type(econTimeoutWithIgnOffEnabled, "Enabled");
  EXPECT_EQ(switchBit(), 2);

  // A time of 0 tells which of the two is off.
  Unpack({{116, "00 00 00 3C"}, {120, "02"}});
  EXPECT_EQ(Texts({econTimeoutWithIgnOnEnabled, econTimeoutWithIgnOffEnabled}), "Disabled Enabled");
  // With the switch off both read as disabled, although both times are 60.
  Unpack({{116, "00 3C 00 3C"}, {120, "00"}});
  EXPECT_EQ(Texts({econTimeoutWithIgnOnEnabled, econTimeoutWithIgnOffEnabled}), "Disabled Disabled");
}

TEST_F(RadioItems, EachIsWrittenOnlyInItsVersions) {
  // The two versions lie on either side of a change. Where an item ends, the later version is the
  // one without it: 137 is gone at 3.03, where 146 carries the same byte. 138 is one byte at 3.01,
  // absent at 3.19 and four bytes at 3.20.
  struct Case {
    int item;
    Version without;
    Version with;
    const char* bytes;
  };
  for (const auto& [item, without, with, bytes] : {
           Case{135, {1, 99}, {2, 0}, "01 01 01 01"},
           {136, {1, 99}, {2, 0}, "11"},
           {137, {1, 99}, {2, 0}, "13"},
           {137, {3, 3}, {3, 2}, "13"},
           {146, {3, 2}, {3, 3}, "13"},
           {144, {2, 99}, {3, 0}, "4E 45 54 57 4F 52 4B 00"},
           {145, {2, 99}, {3, 0}, "01"},
           {142, {2, 99}, {3, 0}, "C4 D7"},
           {143, {2, 99}, {3, 0}, "05"},
           {141, {2, 99}, {3, 0}, "00"},
           {140, {2, 99}, {3, 0}, "00 00 00"},
           {138, {3, 0}, {3, 1}, "00"},
           {147, {3, 2}, {3, 3}, "00"},
           {138, {3, 19}, {3, 20}, "00 00 00 00"},
           {150, {3, 19}, {3, 20}, "00 01"},
           {155, {3, 19}, {3, 20}, "03"},
           {157, {3, 19}, {3, 20}, "EB 23"},
       }) {
    EXPECT_EQ(Packed(item, without), "") << item;
    EXPECT_EQ(Packed(item, with), bytes) << item;
  }
}

TEST_F(RadioItems, EachIsReadOnlyInItsVersions) {
  struct Case {
    int item;
    const char* bytes;
    Version without;
    Version with;
    FieldId field;
    const char* text;
  };
  // 137 sets xOff at 2.0 and 3.02, but at 3.20 it starts with a three-byte number: 01 E2 40 hex is
  // 123456.
  for (const auto& [item, bytes, without, with, field, text] : {
           Case{144, "41 42 00", {2, 99}, {3, 0}, networkName, "AB"},
           {145, "02", {2, 99}, {3, 0}, networkOneEnabled, "Disabled"},
           {145, "02", {2, 99}, {3, 0}, networkTwoEnabled, "Enabled"},
           {137, "2A", {1, 99}, {2, 0}, xOff, "2A"},
           {137, "2A", {3, 3}, {3, 2}, xOff, "2A"},
           {146, "2A", {3, 2}, {3, 3}, xOff, "2A"},
           {137, "01 E2 40 5A", {3, 19}, {3, 20}, cbsn, "123456"},
           {139, "11 00 00 00 00", {3, 19}, {3, 20}, configuration, "K7150D"},
       }) {
    SCOPED_TRACE(item);
    const std::string before = db[field].GetText();
    Unpack({{item, bytes}}, without);
    EXPECT_EQ(db[field].GetText(), before);
    Unpack({{item, bytes}}, with);
    EXPECT_EQ(db[field].GetText(), text);
    db.SetAllDefaults();
  }
}

TEST_F(RadioItems, TheSerialNumberHasAllItsBitsAndIsReplacedByTheReadBack) {
  // The serial number has 18 bits, the low two of the third byte and then two whole bytes: 3 12 34
  // hex is 201268. Of item 132 the first four characters are kept.
  Unpack({{43, "04 02 03 12 34 56"}, {132, "41 42 31 32 33"}});
  EXPECT_EQ(Texts({manfCode, modelCode, esn, chassisSrlNum}), "4 2 201268 AB12");

  RI_LIST readBack;
  // Only the low two bits of FD count, 01, so the number is 1 00 01 hex, 65537.
  readBack.FindOrAdd(43).Overwrite(FromHex("03 01 FD 00 01 00"));
  database.TakeRadioOwned(readBack, {3, 20});
  EXPECT_EQ(Texts({manfCode, modelCode, esn}), "3 1 65537");
}

TEST_F(RadioItems, TheSerialNumberKeepsItsSixteenthBit) {
  // Taken as a signed 16-bit value, 92 34 would be negative and spoil the number; 3 92 34 hex is
  // 234036.
  for (const auto& [item43, esnText] : {std::pair{"04 02 03 92 34 56", "234036"}, {"04 02 00 FF FF 00", "65535"}}) {
    Unpack({{43, item43}});
    EXPECT_EQ(db[esn].GetText(), esnText) << item43;
  }
}

TEST_F(RadioItems, TheNetworkParametersKeepAllEightBits) {
  // Values above 127, which a signed byte would turn negative.
  SetNumbers({{nc1C, 200}, {nc1T, 129}, {nc2T, 255}, {nx2T, 255}});
  EXPECT_EQ(Packed(48), "C8 81");
  EXPECT_EQ(Packed(53).substr(3), "FF");
  Unpack({{48, "C8 81"}, {49, "14 FF"}, {53, "0A FF"}});
  EXPECT_EQ(Texts({nc1C, nc1T, nx2T}), "200 129 255");
}

TEST_F(RadioItems, TheAnnInterfleetPartiesMoveToTheirLaterItem) {
  AddRows(annInterfltCallStrs, 2);
  db[annInterfltCallStrs_annCallStr].SetValue("12345678", 0);
  db[annInterfltCallStrs_annCallStr].SetValue("7050020", 1);
  // Eight strings of four bytes, two digits to a byte. Seven digits are filled up with F, and a
  // string of nothing but F makes no row.
  const std::string bytes = "12 34 56 78 70 50 02 0F" + Repeat("FF", 24);
  EXPECT_EQ(Packed(139, {3, 1}), bytes);
  EXPECT_EQ(Packed(148, {3, 3}), bytes);
  for (const Version version : {Version{3, 1}, {3, 3}}) {
    Unpack({{139, bytes}, {148, bytes}}, version);
    EXPECT_EQ(db[annInterfltCallStrs].GetRowCount(), 2) << version.ToText();
    EXPECT_EQ(db[annInterfltCallStrs_annCallStr].GetValue(1), "7050020") << version.ToText();
  }
}

TEST_F(RadioItems, ThePrimeAddressesAreCountedFromTheFleetThatIsReadAfterThem) {
  SetNumbers({{ftNumPref, 205}, {ftIndNum, 4001}, {primeDespNum, 25}, {primeEmergAdrNumber, 30}});
  // Fleet 4001 begins at ident 4002 and its numbers at 20, so 25 is ident 4007, 0FA7 hex, and 30
  // is 4012, 0FAC hex. Prefix 205 is sent as 5. The emergency address has no prefix of its own,
  // takes the fleet's, and reads back with 0.
  EXPECT_EQ(Packed(13), "0F A7");
  EXPECT_EQ(Packed(15), "05 0F AC");
  Unpack({});
  EXPECT_EQ(Texts({primeDespNum, primeEmergAdrNumber, primeEmergAdrPrefix}), "25 30 0");
}

TEST_F(RadioItems, ThereAreAlwaysFourGroups) {
  SetNumbers({{ftNumPref, 205}, {ftGpNum, 2200}, {highGpNumInFt, 998}, {ownGpAdr_number, 905}});
  SetNumbers({{ownGpAdr_prefix, 7}, {ownGpAdr_ident, 258}}, 3);
  // Four records of a prefix and a two-byte ident. Group 905 lies five past 900 at base ident 400,
  // which gives 405, 195 hex. The last group has a prefix and ident of its own, 7 and 258, and
  // these go out unconverted.
  EXPECT_EQ(Packed(3), "05 01 95 00 00 00 00 00 00 07 01 02");

  // First two records and a piece of a third, then five records: both must end as the same four
  // groups.
  for (const std::string& item : {std::string("05 01 96 09 00 10 07 01"), "05 01 96 09 00 10" + Repeat("00", 9)}) {
    Unpack({{3, item}});
    EXPECT_EQ(TakeMessages(), "");
    EXPECT_EQ(db[ownGpAdr_number].GetValue(0), 906);
    EXPECT_EQ(Packed(3), "05 01 96 09 00 10 00 00 00 00 00 00");
  }

  Unpack({{3, ""}, {108, ""}});
  EXPECT_EQ(db[ownGpAdr].GetRowCount(), 4);
  EXPECT_EQ(Texts({highGpNumInFt, ownGpAdr_number, numRngForGpCallsHighVal}), "998 0 0");

  // A fleet of two digits numbers its groups from 90, at the same base ident 400.
  SetNumbers({{highGpNumInFt, 99}, {ownGpAdr_number, 95}});
  EXPECT_EQ(Packed(3).substr(0, 8), "05 01 95");
  Unpack({{3, "05 01 96" + Repeat("00", 9)}});
  EXPECT_EQ(Texts({highGpNumInFt, ownGpAdr_number}), "99 96");
}

TEST_F(RadioItems, TheHighestGroupIsCountedFromTheFleetsBaseInItsDigits) {
  struct Case {
    const char* digits;  // Item 7: 1 for two.
    const char* ident;
    const char* highest;
  };
  // Fleet 2001 begins at ident 2.
  for (const auto& [digits, ident, highest] :
       {Case{"01", "00 0B", "99"}, {"00", "00 0B", "909"}, {"01", "00 00", "0"}}) {
    // Ident 11 is nine past the base of 2, which gives 90 + 9 or 900 + 9 depending on item 7.
    // Ident 0 gives 0 and is not counted from the base.
    Unpack({{5, "00 02"}, {7, digits}, {9, ident}});
    EXPECT_EQ(Texts({ftGpNum, highGpNumInFt}), std::string("2001 ") + highest) << digits << " " << ident;
  }
}

TEST_F(RadioItems, UnderAnnEachGroupHasItsOwnField) {
  Type(diallingScheme, "Norv ANN");
  Type(ANNownGpNumOne, "70190");
  Type(ANNownGpNumFour, "70091");
  // 70190 is ident 152, 98 hex, and 70091 is ident 73, 49 hex. Item 5 has the same 152 here, and
  // the two groups left unset stay zero.
  EXPECT_EQ(Packed(3), "00 00 98 00 00 00 00 00 00 00 00 49");
  EXPECT_EQ(Packed(5), "00 98");
  Unpack({});
  EXPECT_EQ(Texts({ANNownGpNumOne, ANNownGpNumTwo, ANNownGpNumThree, ANNownGpNumFour}), "70190 0 0 70091");
}

TEST_F(RadioItems, AlertOnAllCallsLeavesTheDelayAlone) {
  db[delayTime].SetValue(14);
  EXPECT_EQ(Packed(118), "0E 00 01 7F");
}

TEST_F(RadioItems, BothPortsHaveAllTheirSettings) {
  Type(baudRate_PortA, "9600");
  Type(parityPortA, "Odd");
  Type(numStopBitsPortA, "2");
  Type(handshakingModePortA, "Hardware");
  Type(bitsPerCharPortB, "7");
  // For port A, 04 is the code of 9600, and 2D hex is the sum of 01 for 8 data bits, 04 for odd
  // parity, 08 for 2 stop bits and 20 for hardware handshaking.
  EXPECT_EQ(Packed(135), "04 2D 01 00");

  // Both items are read at 1.05 too, although they are first written at 2.0.
  Unpack({{135, "00 12 03 2D"}, {136, "0A"}}, {1, 5});
  EXPECT_EQ(Texts({baudRate_PortA, bitsPerCharPortA, parityPortA, numStopBitsPortA, handshakingModePortA, xOn}),
            "600 7 Even 1 Software A");
  EXPECT_EQ(Texts({baudRate_PortB, bitsPerCharPortB, parityPortB, numStopBitsPortB, handshakingModePortB}),
            "4800 8 Odd 2 Hardware");
}

TEST_F(RadioItems, ThereAreThreeCallStringsAndLabelsGoByTheirPresetNumbers) {
  Type(despButtonCallStr, "12#");
  Type(fcnButtonCallStr, "3");
  Type(ecrCallStr, "45");
  // The strings follow each other in half-bytes, each closed by F. The # that ends 12# adds no
  // second F, so the result is 12F, 3F, 45F.
  EXPECT_EQ(Packed(114), "12 F3 F4 5F");

  // The position gives the number: preset 0 has an empty label and preset 1 has B, while status
  // labels count from 1. At 1.09 items 133 and 134 are passed over.
  const DatabaseBench::Items presets = {{10, "1F 2F"}, {133, "0F 42 0F"}, {134, "41 0F"}};
  Unpack(presets);
  EXPECT_EQ(db[presetNum_label].GetValue(0), "");
  EXPECT_EQ(Texts({presetNum_num, presetNum_label, presetNum_callStr}, 1), "1 B 2");
  EXPECT_EQ(Texts({statLabels_no, statLabels_msg}), "1 A");
  Unpack(presets, {1, 9});
  EXPECT_EQ(db[presetNum_label].GetValue(1), "");
  EXPECT_EQ(db[statLabels].GetRowCount(), 0);
}

TEST_F(RadioItems, EachPresetNumberHasItsPlaceInTheItems) {
  AddRows(presetNum, 2);
  // The rows stand in the order 2, 0, but the items go by number. In item 10, presets 0 to 2 take
  // six half-bytes; 97 empty strings and one filler make it 104, or 52 bytes.
  SetNumbers({{presetNum_num, 2}}, 0);
  SetNumbers({{presetNum_num, 0}}, 1);
  db[presetNum_callStr].SetValue("12", 0);
  db[presetNum_label].SetValue("BC", 0);
  db[presetNum_callStr].SetValue("3#", 1);
  db[presetNum_label].SetValue("A", 1);
  // Numbers 0 to 99, each string ended by F, the last half-byte filled up.
  EXPECT_EQ(Packed(10), "3F F1 2F" + Repeat("FF", 49));
  EXPECT_EQ(Packed(133), "41 0F 0F 42 43 0F" + Repeat("0F", 97));
  EXPECT_EQ(Packed(133, {1, 99}), "");

  // Status numbers 1 to 30.
  AddRows(statLabels, 1);
  SetNumbers({{statLabels_no, 2}});
  db[statLabels_msg].SetValue("OK");
  EXPECT_EQ(Packed(134, {2, 0}), "0F 4F 4B 0F" + Repeat("0F", 28));
  EXPECT_EQ(Packed(134, {1, 99}), "");
}

TEST_F(RadioItems, ACodeThatIsNotListedLeavesAChoiceAtItsDefault) {
  Unpack({{129, "09"}, {20, "03"}, {141, "03"}});
  EXPECT_EQ(Texts({optBrdType, ctrlCat, radioMessageLanguage}), "No Board Fitted A English");
}

TEST_F(RadioItems, AnOldDatabaseHasFixedDataParametersUntilTheNextNew) {
  const std::initializer_list<FieldId> parameters = {
      shortDataMessage, tGI, tGG, nonPrescribedData, numOfVDPRetries, vDPVersionNum, waitACK, dci, await, bwait,
      npdLeadInTone,    sYND};
  const auto countLocked = [&] {
    return std::ranges::count_if(parameters, [&](auto id) { return db[id].IsLocked(); });
  };

  // At 3.19 the bytes offered here have no effect: the twelve parameters take fixed values and
  // stay locked until SetAllDefaults releases them.
  Unpack({{157, "12 34"}, {152, "0D"}}, {3, 19});
  EXPECT_EQ(Texts(parameters), "Enabled 5 10 Enabled 5 1 2 1000 3 3 0 EB23");
  EXPECT_EQ(countLocked(), 12);
  db.SetAllDefaults();
  EXPECT_EQ(countLocked(), 0);

  // At 3.20 the bytes count: 0D in item 152 is 13 steps of 100, so dci is 1300.
  Unpack({{157, "12 34"}, {152, "0D"}, {150, "7F FE"}});
  EXPECT_EQ(Texts({sYND, dci, vDPVersionNum}), "1234 1300 32766");
  EXPECT_EQ(countLocked(), 0);

  Unpack({}, {2, 19});
  EXPECT_EQ(db[voteNowAdviceMargin].GetValue(), 2);
}

}  // namespace
}  // namespace kpt::r211
