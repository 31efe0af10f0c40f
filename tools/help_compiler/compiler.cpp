#include "help_compiler/compiler.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "frame/help/sy_help.h"
#include "platform/text.h"

namespace kpt::help {
namespace {

// The identifiers of topics 1 to 6, which belong to the frame's own windows.
constexpr std::string_view WindowTopics[] = {"general",       "mainWindow", "radioWindow",
                                             "colourManager", "fileWindow", "defaults"};

// The texts that one help context stands for.
struct Context {
  std::string_view pageTitle;  // Of the first page that uses it.
  std::vector<HelpTopic> texts;
};

using Contexts = std::map<int, Context>;

Contexts Gather(const Product& product, const HelpTexts& texts, Problems& problems) {
  Contexts contexts;
  const auto add = [&](int number, std::string_view identifier, std::string_view pageTitle) {
    const HelpTopic* text = texts.Find(identifier);
    if (!text) return problems.push_back(std::string(identifier) + " has no help text");
    Context& context = contexts.insert({number, {pageTitle}}).first->second;
    if (std::ranges::find(context.texts, *text) == context.texts.end()) context.texts.push_back(*text);
  };

  int number = GeneralTopic;
  for (const std::string_view identifier : WindowTopics) add(number++, identifier, "Help");
  for (const PageForm& page : product.pages) {
    for (const FormElement& element : page.elements) {
      const auto* row = std::get_if<RowLayout>(&element.layout);
      if (row && row->help != 0) add(row->help, element.key.identifier, page.title);
    }
  }
  return contexts;
}

HelpTopic Join(const Context& context) {
  if (context.texts.size() == 1) return context.texts.front();
  HelpTopic joined{std::string(context.pageTitle)};
  for (const HelpTopic& text : context.texts) {
    if (!joined.body.empty()) joined.body.append(2, ForcedBreak);
    joined.body += ToUpper(text.title) + '\n' + ForcedBreak + text.body;
  }
  return joined;
}

std::string WriteTopics(const Contexts& contexts) {
  std::string file;
  for (int number = GeneralTopic; number <= contexts.rbegin()->first; ++number) {
    const HelpTopic topic = Join(contexts.at(contexts.contains(number) ? number : GeneralTopic));
    file.append(TopicMarker).append(topic.title).append("\n").append(topic.body);
  }
  return file.append(TopicMarker);
}

// Turns whatever the user would be told into a problem.
class Rehearsal final : private Messenger {
 public:
  Rehearsal(const Schema& schema, Problems& problems) : problems_(problems), db_(schema, program_, *this) {}

  void Show(const HelpTopic& topic) {
    title_ = topic.title;
    SY_HELP::ExpandMacros(topic.body, db_);
  }

 private:
  void Report(std::string_view text) override { problems_.push_back(title_ + ": " + std::string(text)); }
  void QueueFieldError(std::string text) override { Report(text); }

  Problems& problems_;
  std::string title_;
  ProgramState program_;
  FI_LIST db_;
};

}  // namespace

Compilation Compile(const Product& product, std::span<const std::string> folders) {
  Problems problems;
  HelpTexts texts;
  for (const std::string& folder : folders) texts.AddFolder(folder, problems);
  const Contexts contexts = Gather(product, texts, problems);
  if (!contexts.contains(GeneralTopic)) return {.problems = problems};
  if (const int last = contexts.rbegin()->first; last > product.helpTopics) {
    problems.push_back(Format("help context %d lies beyond the program's %d topics", last, product.helpTopics));
  }

  const std::string file = WriteTopics(contexts);
  Rehearsal rehearsal(product.database.schema, problems);
  for (const HelpTopic& topic : IndexTopics(file, product.helpTopics)) rehearsal.Show(topic);
  return {file, problems};
}

int Run(const Product& product, std::span<char* const> arguments) {
  if (arguments.size() < 2) {
    std::fputs("Give the help file to write, and then the folders that hold the texts.\n", stderr);
    return EXIT_FAILURE;
  }
  const std::vector<std::string> folders(arguments.begin() + 1, arguments.end());
  auto [file, problems] = Compile(product, folders);
  if (problems.empty()) {
    if (const std::error_code error = platform::ReplaceFile(arguments.front(), file).error)
      problems = {error.message()};
  }
  for (const std::string& problem : problems)
    std::fprintf(stderr, "%s: error: %s\n", arguments.front(), problem.c_str());
  return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace kpt::help
