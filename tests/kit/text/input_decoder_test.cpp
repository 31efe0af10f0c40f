/*
 * Feeds raw terminal bytes to an InputDecoder and compares the names of the events that come out.
 * Time passes only when a test advances the manual clock, so the tests can step exactly over the
 * pauses that tell a lone Escape from the start of a sequence. Feed adds bytes and After collects
 * what is ready, both from the same decoder.
 */
#include "kit/text/input_decoder.h"

#include <gtest/gtest.h>

#include "event_names.h"

namespace kpt::kit {
namespace {

using namespace std::chrono_literals;

class Decoding : public testing::Test {
 protected:
  std::string Feed(std::string_view bytes) {
    decoder.Add(bytes, clock.Now());
    return After(0ms);
  }

  std::string After(platform::Duration time) {
    clock.Advance(time);
    std::string names;
    while (const auto event = decoder.Next(clock.Now())) names += test::NameOf(*event) + " ";
    return names;
  }

  platform::ManualClock clock;
  InputDecoder decoder{{{"\033[[B", keys::F(2)}, {"\033\t", Shift(keys::Tab)}}};
};

TEST_F(Decoding, GivesTheSameEventsWholeAndByteByByte) {
  const std::pair<std::string, std::string> cases[] = {
      {"aZ\r\t\x7F\b\x03", "a Z Enter Tab BSpace BSpace C-c "},
      {"é€", "é € "},
      {"\033f\033F\0331", "M-f M-f M-1 "},
      {"\033[A\033OB\033[1;5C\033[1;3D\033[1;8H", "Up Down C-Right M-Left C-M-S-Home "},
      {"\033OP\033[1;2R\033O5Q\033[17;5~\033[24~", "F1 S-F3 C-F2 C-F6 F12 "},
      {"\033[Z\033[27;5;9~\033[9;5u\033[27;2;13~", "S-Tab C-Tab C-Tab Enter "},
      {"\033[[B\033\t", "F2 S-Tab "},
      {"\033\033[A\033\r\033\x7F\033\x01", "Escape Up M-Enter M-BSpace C-M-a "},
      {"\033[<0;300;2M\033[<32;1;1M\033[<0;1;1m\033[<65;5;6M", "press@299,1 drag@0,0 release@0,0 wheel-down@4,5 "},
      {"\033[M \xA0\"\033[M#!!", "press@127,1 release@0,0 "},
      {"\033[<2;1;1M\033[?1;2c\033[99999999999999999999~\033[-5u\033[1114112ux", "x "},
      {"\xFF\x80\xC3y\xC2\x9Bz\033[1;\r", "y z Enter "},
  };
  for (const auto& [bytes, names] : cases) {
    EXPECT_EQ(Feed(bytes), names);
    std::string piecewise;
    // Each byte arrives by itself with no time passing in between, so a split sequence must wait
    // for its rest. Nothing may be left pending at the end.
    for (const char byte : bytes) piecewise += Feed({&byte, 1});
    EXPECT_EQ(piecewise, names);
    EXPECT_FALSE(decoder.Deadline());
  }
}

TEST_F(Decoding, EscapeByItselfAnswersWithin25Milliseconds) {
  EXPECT_EQ(Feed("\033"), "");
  const platform::Duration wait = decoder.Deadline().value() - clock.Now();
  EXPECT_GT(wait, 0ms);
  EXPECT_LE(wait, 20ms);
  EXPECT_EQ(After(wait), "Escape ");
  // Escape has already been given, so f is a plain key. The unfinished ESC O then counts as Alt
  // with the letter, which is named in lower case.
  EXPECT_EQ(Feed("f\033O"), "f ");
  EXPECT_EQ(After(wait), "M-o ");
}

TEST_F(Decoding, ASequenceMayLagButOneThatNeverEndsIsDropped) {
  EXPECT_EQ(Feed("\033[1;"), "");
  EXPECT_EQ(After(100ms), "");
  EXPECT_EQ(Feed("5A\033[1;"), "C-Up ");
  EXPECT_EQ(After(1s), "");
  // The second sequence has been dropped by now, so its late 5 is an ordinary character.
  EXPECT_EQ(Feed("5"), "5 ");
}

}  // namespace
}  // namespace kpt::kit
