#pragma once

#include <memory>
#include <string>

#include "kit/display.h"

namespace kpt::kit {

enum class DisplayChoice { Best, Text };

// A window with this title where there is a desktop, unless text is asked for; otherwise the terminal. Where neither
// can be had, throws std::runtime_error with a sentence for the user.
std::unique_ptr<Display> OpenDisplay(DisplayChoice choice, const std::string& title);

}  // namespace kpt::kit
