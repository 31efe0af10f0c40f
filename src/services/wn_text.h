// The fixed texts of pages and dialogs.
#pragma once

#include <string>
#include <string_view>

#include "kit/label.h"
#include "kit/text_view.h"
#include "kit/unicode.h"
#include "services/dialog_layouts.h"

namespace kpt {

// One line, as wide as its text unless a spot says otherwise.
class WN_LABEL final : public kit::Label {
 public:
  WN_LABEL(int left, int top, std::string_view text) : WN_LABEL({left, top, kit::TextWidth(text)}, text) {}
  WN_LABEL(Spot spot, std::string_view text) : Label(spot.left, spot.top, spot.width, std::string(text)) {}
};

// Several lines, wrapped to its width.
class WN_TEXT_BOX final : public kit::TextView {
 public:
  using TextView::TextView;
};

}  // namespace kpt
