/*
 * Checks the text helpers of the kit with tables of input and expected output: decoding and
 * showing UTF-8, hot key marks in captions, and wrapping to a width.
 */
#include <gmock/gmock.h>

#include "kit/caption.h"
#include "kit/unicode.h"
#include "kit/word_wrap.h"

namespace kpt::kit {
namespace {

TEST(Unicode, KeepsEveryByteButShowsOnlyWhatIsHarmless) {
  const struct {
    std::string bytes;
    std::u32string shown;
  } cases[] = {
      {"a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x93\xBB", U"a\u00E9\u20AC\U0001F4FB"},
      {std::string("\x1B[2J\a\0\x7F", 7), U"?[2J???"},
      {"\xC2\x9B\x9B", U"??"},        // The one-character control sequence introducer, encoded and bare.
      {"\xC0\x9B", U"??"},            // Escape in two bytes.
      {"\xED\xB0\x9B", U"???"},       // A surrogate.
      {"\xF4\x90\x80\x80", U"????"},  // Beyond the last code point.
      {"x\xE2\x82", U"x??"},          // Cut short.
      {"\xE2\x80\xAEtad", U"?tad"},   // Right to left.
  };
  for (const auto& [bytes, shown] : cases) {
    // A well-formed character that may not be shown becomes one question mark, while bytes that
    // are not UTF-8 give one each, so C2 9B 9B gives two.
    EXPECT_EQ(Printable(FromUtf8(bytes)), shown) << bytes;
    // Even bytes that cannot be decoded must survive the way there and back.
    EXPECT_EQ(ToUtf8(FromUtf8(bytes)), bytes);
  }
}

TEST(Caption, TakesTheFirstMarkedLetterAsItsHotKey) {
  const Caption exit = Caption::Parse(" E&xit ");
  EXPECT_EQ(exit.text, U" Exit ");
  // Counted in the text without its mark: blank, E, x.
  EXPECT_EQ(exit.hotKey, 2);
  EXPECT_TRUE(exit.Answers(Key{U'X'}));
  EXPECT_TRUE(exit.Answers(Alt(U'x')));
  EXPECT_FALSE(exit.Answers(Ctrl(U'x')));
  EXPECT_EQ(Caption::Parse("Option~1").hotKey, 6);
  // A mark before a blank or at the end marks nothing and stays in the text.
  EXPECT_EQ(Caption::Parse("Tx & Rx~").text, U"Tx & Rx~");
}

TEST(WrapText, BreaksAtLineFeedsThenBlanksThenSlashesThenAnywhere) {
  const struct {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"one two three", {"one two", "three"}},
      {"one two   three", {"one two", "three"}},
      {"  a\r\n\r\nb\n", {"  a", "", "b"}},
      {"a /long/file/name", {"a", "/long/", "file/", "name"}},
      {"a/b/c/d/e/f", {"a/b/c/", "d/e/f"}},
      {"/unbroken", {"/unbrok", "en"}},
      {"  indented", {"  inden", "ted"}},
      {"ééééééé é", {"ééééééé", "é"}},
  };
  // The width is seven characters, not bytes: a/b/c/ takes six, and d/ would make eight.
  for (const auto& [text, lines] : cases) EXPECT_EQ(WrapText(text, 7), lines) << text;
}

}  // namespace
}  // namespace kpt::kit
