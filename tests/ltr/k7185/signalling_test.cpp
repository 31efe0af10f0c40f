#include "ltr/k7185/rules/signalling.h"

#include <cstring>

#include "ltr/k7185/k7185_test.h"

namespace kpt::k7185 {
namespace {

class Signalling : public K7185Test {
 protected:
  Signalling() {
    SetUsualBlock();
    Fill({{systemList_systemType, "Conventional"}, {groupData_convChannel, "1"}});
  }

  std::string Ids() { return db[groupData_decodeID].GetValue() + "|" + db[groupData_encodeID].GetValue(); }
};

TEST_F(Signalling, EntriesAreNormalisedOrRefused) {
  const std::string notOctal = "ERROR! DCS must be entered as a 3 digit Octal number.";
  const std::pair<const char*, std::string> cases[] = {
      {"023", "D  023"},
      {"di023", "DI 023"},
      {"i526", "DI 526"},
      {"100.0", "C100.0"},
      {"071.9", "C 71.9"},
      {"c67", "C 67.0"},
      {"67.09", "C 67.0"},
      {"0.0", ""},
      {"0", ""},
      {"000", ""},
      {"d000", ""},
      {"250.3", "C250.3"},
      {"DI", ""},
      {"67", notOctal},
      {"di23", notOctal},
      {"0231", notOctal},
      {"67.0.0", notOctal},
      {"d0.0", ""},
      {"028", notOctal},
      {"067", "ERROR! Invalid DCS received code entered."},
      {"69.3", "ERROR! Invalid CTCSS frequency entered."},
  };
  for (const auto& [entry, expected] : cases) {
    const std::string message = Type(groupData_decodeID, entry);
    EXPECT_EQ(message.empty() ? db[groupData_decodeID].GetValue() : message, expected) << entry;
  }
}

TEST_F(Signalling, ToneAndCodeCannotBeMixed) {
  // A decode ID without a letter takes the kind of the encode ID.
  db[groupData_decodeID].SetValue("12");
  EXPECT_EQ(Type(groupData_encodeID, "100.0"), "");
  db[groupData_decodeID].SetValue("");
  EXPECT_EQ(Type(groupData_encodeID, "100"), "ERROR! Invalid DCS transmit code entered.");
  EXPECT_EQ(Type(groupData_encodeID, "di023"), "");
  EXPECT_EQ(Ids(), "|DI 023");
  Fill({{groupData_decodeID, "C100.0"}});
  EXPECT_EQ(Type(groupData_encodeID, "D023"), "ERROR! Invalid Subaudible signalling type specified.");
  Fill({{groupData_encodeID, "67.0"}, {groupData_decodeID, "023"}});
  EXPECT_EQ(ValidateForFinal(),
            "ERROR! System 1 : Group 1\n\nThe Encode and Decode Id's are not of the same type.  One is CTCSS and the "
            "other is DCS.  It is not valid for one code type to be CTCSS and the other to be DCS or DCS Inverse.  It "
            "is valid for one to be DCS and the other DCS Inverse.");
  Fill({{groupData_encodeID, "DI025"}});
  EXPECT_EQ(ValidateForFinal(), "");
  EXPECT_EQ(Ids(), "D  023|DI 025");
}

TEST_F(Signalling, ValidationNormalisesWhatAnLtrSystemLeftBehind) {
  db[groupData_decodeID].SetValue("100");
  db[groupData_encodeID].SetValue("115");
  EXPECT_EQ(ValidateForFinal(),
            "ERROR! System 1 : Group 1\n\nInvalid DCS Decode Code.  DCS must be entered as a 3 digit Octal number.");
  db[groupData_decodeID].SetValue("0");
  EXPECT_EQ(ValidateForFinal(), "");
  EXPECT_EQ(Ids(), "|D  115");
  db[groupData_encodeID].SetValue("69.3");
  EXPECT_EQ(ValidateForFinal(), "ERROR! System 1 : Group 1\n\nInvalid CTCSS Encode Code.");
}

TEST_F(Signalling, CodesSurviveTheRadio) {
  const struct {
    std::string decode;
    std::string encode;
    const char* bytes;
  } cases[] = {
      {"", "", "7F 7F 40"},       {"C 67.0", "C250.3", "00 25 40"},
      {"", "C100.0", "7F 0B 40"}, {"DI 023", "D  025", "80 01 50"},
      {"", "DI 017", "FF 53 60"}, {"D  526", "", "E9 7F 40"},
  };
  for (const auto& [decode, encode, bytes] : cases) {
    Fill({{groupData_decodeID, decode}, {groupData_encodeID, encode}});
    EXPECT_EQ(Packed(8), std::string("01 01 01 0F F1 01 E1 ") + bytes + " 80");
    Unpack({});
    EXPECT_EQ(Ids(), decode + "|" + encode);
  }
}

// In both tables the code is the position.
TEST(SignallingTables, EveryCodeHasItsText) {
  const char* const tones[] = {"67.0",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",  "94.8",
                               "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3", "131.8",
                               "136.5", "141.3", "146.2", "151.4", "156.7", "162.2", "167.9", "173.8", "179.9", "186.2",
                               "192.8", "203.5", "210.7", "218.1", "225.7", "233.6", "241.8", "250.3"};
  const char* const codes[] = {
      "023", "025", "026", "031", "032", "043", "047", "051", "054", "065", "071", "072", "073", "074", "114", "115",
      "116", "125", "131", "132", "134", "143", "152", "155", "156", "162", "165", "172", "174", "205", "223", "226",
      "243", "244", "245", "251", "261", "263", "265", "271", "306", "311", "315", "331", "343", "346", "351", "364",
      "365", "371", "411", "412", "413", "423", "431", "432", "445", "464", "465", "466", "503", "506", "516", "532",
      "546", "565", "606", "612", "624", "627", "631", "632", "654", "662", "664", "703", "712", "723", "731", "732",
      "734", "743", "754", "017", "036", "050", "053", "122", "145", "212", "225", "246", "252", "255", "266", "274",
      "325", "332", "356", "446", "452", "454", "455", "462", "523", "526"};
  for (int code = 0; const char* tone : tones) {
    EXPECT_EQ(CtcssTextOfCode(code), "C" + std::string(5 - std::strlen(tone), ' ') + tone);
    EXPECT_EQ(CtcssCodeOfText(tone), code++) << tone;
  }
  for (int code = 0; const char* text : codes) {
    EXPECT_EQ(DcsTextOfCode(code, false), std::string("D  ") + text);
    EXPECT_EQ(DcsCodeOfText(text), code++) << text;
  }
  EXPECT_EQ(CtcssTextOfCode(38), "");
  EXPECT_EQ(DcsTextOfCode(106, false), "");
}

TEST_F(Signalling, CodesOutsideTheTablesAreNoSignalling) {
  Unpack({{8, "01 01 01 0F F1 01 E1 EA 7E 70 80"}});
  EXPECT_EQ(Ids(), "|");
  Unpack({{8, "01 01 01 0F F1 01 E1 26 01 70 80"}});
  EXPECT_EQ(Ids(), "|C 71.9");
}

}  // namespace
}  // namespace kpt::k7185
