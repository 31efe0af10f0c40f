#pragma once

#include <memory>

#include "kit/display.h"

namespace kpt::kit {

// The display on the terminal at standard input; null when there is no usable one.
std::unique_ptr<Display> OpenTextDisplay();

}  // namespace kpt::kit
