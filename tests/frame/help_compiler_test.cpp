/*
 * Tests the compiler that turns help sources into the single text file read by the help window.
 * The fixture writes a common directory, and each test adds a directory of its own texts before
 * compiling both. The result is either read back through the same index function as the program
 * uses, or judged by the list of problems.
 */
#include "fields/sample_page.h"
#include "help_compiler/compiler.h"

namespace kpt::sample {
namespace {

class HelpCompiler : public testing::Test {
 protected:
  HelpCompiler() {
    // One header may name several targets, which then share the text: level and delay both get
    // "Times".
    directory.Write("common/all.txt",
                    "=== general mainWindow radioWindow colourManager fileWindow defaults\nGeneral\n\nKeys\n"
                    "=== level delay\nTimes\n\nShared\n=== name\nName\n\nOld\n");
    product.database.schema = MakeSchema();
    // Name, level and delay share context 8, so their texts have to be joined in one topic. Tones
    // has context 9 to itself, and serial has none and needs no text.
    product.pages = {{.title = "Page",
                      .elements = {Row(name, {.help = 8}), Row(level, {.help = 8}), Row(delay, {.help = 8}),
                                   Row(serial, {}), Row(tones, {.help = 9})}}};
    product.helpTopics = 9;
  }

  help::Compilation CompileWith(std::string_view ownTexts) {
    directory.Write("own/page.txt", ownTexts);
    // The order of the directories matters: a text in the second replaces one of the same name in
    // the first.
    return help::Compile(product, std::vector{directory.PathOf("common"), directory.PathOf("own")});
  }

  test::ScratchDirectory directory;
  Product product;
};

TEST_F(HelpCompiler, NumbersOverridesAndJoinsTheTexts) {
  const auto [file, problems] = CompileWith(
      "=== name\nName\n\nNew\n\n=== tones\nTones\n\nUp to \"GET_UPPER_BOUND(tones)\"\nin all.\n\nKeys:\n"
      "  F2\n  F3\nThat is\nall.\n");
  EXPECT_THAT(problems, testing::IsEmpty());
  const std::vector<HelpTopic> topics = IndexTopics(file, 99);
  ASSERT_EQ(topics.size(), 9);
  EXPECT_EQ(topics[6], (HelpTopic{"General", "Keys "}));
  // "New" from the own texts has replaced "Old". A topic made of several texts takes the page's
  // title and turns their titles into headings in capitals. The text shared by level and delay
  // appears once.
  EXPECT_EQ(topics[7], (HelpTopic{"Page", "NAME \nNew \n\nTIMES \nShared "}));
  // A single text keeps its own title. Ordinary lines are joined by blanks, while indented ones
  // stay on their own. After the macro there are two blanks, because the program drops the
  // character that follows a closing quote.
  EXPECT_EQ(topics[8],
            (HelpTopic{"Tones", "Up to \"GET_UPPER_BOUND(tones)\"  in all. \n\nKeys: \n  F2 \n  F3 \nThat is all. "}));
}

TEST_F(HelpCompiler, RefusesWhatWouldNotShowAsWritten) {
  // Each pair holds a source text and a part of the problem it must raise. Most concern characters
  // with a meaning in the compiled file: three hyphens separate topics, a backslash breaks the
  // line, and quotes enclose macros, so the full stop after "9" would vanish.
  const std::pair<const char*, const char*> cases[] = {
      {"", "tones has no help text"},
      {"=== tones\nTones\nText\n", "a title, a blank line and a body"},
      {"=== tones tones\nTones\n\nText\n", "tones has a text already"},
      {"=== tones\nTones\n\nOne --- two\n", "three hyphens"},
      {"=== tones\nTones\n\nIn c:\\\n", "a backslash"},
      {"=== tones\nTones\n\nUp to \"9\".\n", "swallows"},
      {"=== tones\nTones\n\nA 9\" rack\n", "not closed"},
      {"=== tones\nTones\n\n\"GET_UPPER_BOUND(tone)\"\n", "Tones: ERROR! FieldIdentifier tone does not exist"},
  };
  for (const auto& [texts, problem] : cases) {
    EXPECT_THAT(CompileWith(texts).problems, testing::Contains(testing::HasSubstr(problem)));
  }
  // Tones uses context 9, one more than the 8 topics now allowed. The text itself is sound, so
  // this must be the only problem.
  product.helpTopics = 8;
  EXPECT_THAT(CompileWith("=== tones\nTones\n\nText\n").problems,
              testing::ElementsAre("help context 9 lies beyond the program's 8 topics"));
}

}  // namespace
}  // namespace kpt::sample
