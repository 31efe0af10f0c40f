/*
 * Turns whatever a fuzz run must not do into an exception: a condition that fails, a message that
 * tells of misuse, or too many messages.
 */
#include "fuzz/checks.h"

#include <stdexcept>

namespace kpt::fuzz {
namespace {

constexpr std::string_view SignsOfMisuse[] = {"is invalid in FI_", "does not exist in field", "Function FI_",
                                              "error in MAPLIST"};

// Enough for a complaint or two about each item of a radio.
constexpr int MostMessages = 600;

}  // namespace

void Require(bool condition, std::string_view breach) {
  if (!condition) throw std::logic_error(std::string(breach));
}

Snapshot ContentsOf(const FI_LIST& db) {
  Snapshot snapshot;
  for (const auto& item : db.GetItems()) {
    const FI_BASE::Contents& contents = item->GetContents();
    snapshot.emplace_back(contents.values, contents.counts, contents.locked);
  }
  return snapshot;
}

void MessageCheck::Report(std::string_view text) {
  for (const std::string_view sign : SignsOfMisuse) Require(text.find(sign) == std::string_view::npos, text);
  // The count covers the whole life of the object, so the 601st message throws.
  if (++count_ > MostMessages) throw std::logic_error("a flood of messages, the last being " + std::string(text));
}

void MessageWatch::Poll() {
  const kit::Window* top = windows_.Top();
  // Identifiers have to grow with each new window: a box that stays up for many polls is then
  // reported once.
  if (!top || top->Style().look != kit::Look::Message || top->Id() <= newest_) return;
  newest_ = top->Id();
  check_.Report(top->Children().front()->PrintedText());
}

}  // namespace kpt::fuzz
