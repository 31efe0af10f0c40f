// What the terminal that curses has been started on can do, and how it is asked.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/text/input_decoder.h"

namespace kpt::kit {

// The terminfo entry to start curses with, and so the one thing here that is asked before. Nothing for a terminal that
// is of an unknown kind or cannot place its cursor.
std::optional<std::string> ChooseDescription(int descriptor);

// The bytes of a terminfo string, without its delays; empty when the terminal lacks it.
std::string Capability(const char* name);

// The bytes that switch on, and off again, what curses does not: mouse reports and the reports of modified keys.
struct TerminalModes {
  std::string enter;
  std::string leave;
};

TerminalModes ExtraModes();

std::vector<KeySequence> OwnKeySequences();

// The modifiers that are held down on a Linux console, which sends most keys alike with and without them. Any other
// terminal answers none.
Key ConsoleModifiers();

}  // namespace kpt::kit
