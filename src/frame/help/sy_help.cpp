/*
 * Shows help topics on request from the window manager. Each request reads the file afresh,
 * expands the topic's macros against the database and puts the result into the one help window,
 * which is made if it isn't there.
 */
#include "frame/help/sy_help.h"

#include <algorithm>

#include "frame/help/macro_evaluator.h"
#include "frame/help/wn_help.h"

namespace kpt {
namespace {

// Takes the text up to the next quote, and the quote with it.
std::string_view TakeUpToQuote(std::string_view& text) {
  const std::string_view taken = text.substr(0, text.find(MacroQuote));
  // The last piece may have no quote after it, so no more is removed than is left.
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

}  // namespace

SY_HELP::SY_HELP(Services& services, const FI_LIST& db, int mostTopics)
    : services_(services), db_(db), mostTopics_(mostTopics) {
  services_.windows.SetHelpHook([this](int context) { ShowTopic(context); });
}

// The hook holds this object's address and must go before the object does.
SY_HELP::~SY_HELP() { services_.windows.SetHelpHook({}); }

void SY_HELP::ShowTopic(int number) {
  HelpTopic topic = ReadTopic(number);
  topic.body = ExpandMacros(topic.body, db_);

  kit::WindowManager& windows = services_.windows;
  // Looked up by its id each time, because the user may have closed it since.
  auto* window = dynamic_cast<WN_HELP*>(windows.Find(window_));
  if (!window) window = &windows.Add(std::make_unique<WN_HELP>(services_));
  window_ = window->Id();
  window->SetTopic(std::move(topic));
  windows.Raise(*window);
}

std::string SY_HELP::ExpandMacros(std::string_view text, const FI_LIST& db) {
  const std::size_t limit = text.size();
  // One evaluator serves the whole topic, so its limit on messages does too.
  MacroEvaluator evaluator(db);
  std::string expanded;
  while (!text.empty() && expanded.size() < limit) {
    expanded += TakeUpToQuote(text);
    expanded += evaluator.Evaluate(TakeUpToQuote(text));
    if (!text.empty()) text.remove_prefix(1);
  }
  return expanded.substr(0, limit);
}

HelpTopic SY_HELP::ReadTopic(int number) const {
  const std::vector<HelpTopic> topics =
      IndexTopics(platform::ReadFile(services_.host.ProgramFile(".txt")).bytes, mostTopics_);
  if (topics.empty()) return {"No Help", "No help available at this point."};
  // Topics count from 1; a number out of range gets the general topic.
  return topics[(number >= 1 && number <= std::ssize(topics) ? number : GeneralTopic) - 1];
}

}  // namespace kpt
