// The ways in which outside bytes reach a program. Each target makes one run out of any input at all.
#pragma once

#include <span>
#include <string_view>

#include "fuzz/input.h"
#include "fuzz/subject.h"

namespace kpt::fuzz {

void LinkReplies(const Subject& subject, Input input);
void DataFile(const Subject& subject, Input input);
void RadioItems(const Subject& subject, Input input);
void HelpFile(const Subject& subject, Input input);
void SettingsFiles(const Subject& subject, Input input);
void KeysAndClicks(const Subject& subject, Input input);
void TerminalInput(const Subject& subject, Input input);

struct Target {
  std::string_view name;  // Also that of its folder in cases/.
  void (*run)(const Subject& subject, Input input);
};

inline constexpr Target Targets[] = {
    {"link", LinkReplies},       {"file", DataFile},      {"items", RadioItems},       {"help", HelpFile},
    {"settings", SettingsFiles}, {"keys", KeysAndClicks}, {"terminal", TerminalInput},
};

}  // namespace kpt::fuzz
