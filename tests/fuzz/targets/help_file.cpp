// Shows the first topics of a help file.
#include <utility>

#include "frame/help/macro_evaluator.h"
#include "frame/help/sy_help.h"
#include "fuzz/checks.h"
#include "fuzz/targets.h"
#include "support/desktop_bench.h"

namespace kpt::fuzz {
namespace {

constexpr int TopicsShown = 2;
// Stands, with the bytes after it, for the identifier of a field, which chance would never spell.
constexpr char FieldMark = '@';

// A macro with a wrong index rightly gets the messages that elsewhere tell of a mistake in the program.
struct MessageCount final : Messenger {
  void Report(std::string_view /*text*/) override { ++count; }
  void QueueFieldError(std::string /*text*/) override { ++count; }

  int count = 0;
};

}  // namespace

void HelpFile(const Subject& subject, Input input) {
  std::string file;
  while (!input.IsEmpty()) {
    const char next = static_cast<char>(input.Byte());
    if (next == FieldMark) {
      file += input.OneOf(subject.product.database.schema.rows).field.identifier;
    } else {
      file += next;
    }
  }

  test::DesktopBench desktop(subject.product.layouts);
  desktop.host.directory.Write("program.txt", file);
  MessageCount messages;
  Database database(subject.product.database, desktop.services.program, messages);
  SY_HELP help(desktop.services, database.GetFields(), subject.product.helpTopics);
  for (int topic = 1; topic <= TopicsShown; ++topic) {
    help.ShowTopic(topic);
    desktop.Press({kit::keys::PageDown});
    Require(std::exchange(messages.count, 0) <= MacroEvaluator::MostMessages, "a flood of messages");
  }
}

}  // namespace kpt::fuzz
