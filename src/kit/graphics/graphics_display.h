#pragma once

#include <memory>
#include <string>

#include "kit/display.h"

namespace kpt::kit {

// A window on the desktop, with pixels for units. Throws std::runtime_error, with the reason, when there can be none.
std::unique_ptr<Display> OpenGraphicsDisplay(const std::string& title);

}  // namespace kpt::kit
