#pragma once

#include <string_view>

#include "kit/status_bar.h"

namespace kpt {

// The foot of a window: `window.Attach<WN_STATUS_LINE>()`.
class WN_STATUS_LINE final : public kit::StatusBar {
 public:
  // What a state of the Radio Window is called; empty for any other event.
  static std::string_view GetStateText(kit::EventCode state);
};

}  // namespace kpt
