#pragma once

#include "kit/container.h"

namespace kpt {

// Carries out one of the four EV_SCROLL commands. False for any other event, and when there is no further to go.
bool ScrollOnCommand(kit::Container& container, kit::EventCode code);

}  // namespace kpt
