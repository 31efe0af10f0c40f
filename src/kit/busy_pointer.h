#pragma once

#include "kit/display.h"

namespace kpt::kit {

// Does the work, and gives its result, while the mouse pointer shows that the program is busy.
template <class Work>
auto WhileBusy(Display& display, Work work) {
  display.SetBusy(true);
  auto result = work();
  display.SetBusy(false);
  return result;
}

}  // namespace kpt::kit
