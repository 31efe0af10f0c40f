#pragma once

#include <string>

#include "kit/frame_part.h"
#include "kit/painter.h"
#include "kit/word_wrap.h"

namespace kpt::kit {

// A line of text at the foot of a window: `window.Attach<StatusBar>()`.
class StatusBar : public FramePart {
 public:
  StatusBar() : FramePart(Edge::Bottom) {}

  const std::string& Text() const { return text_; }
  void SetText(std::string_view text) { text_ = text; }

  void Paint(const Painter& painter) const override {
    painter.DrawFrame(Bounds(), Frame::StatusBar, Role::Menu);
    const Rect line = Bounds().Inset(1, 0);
    painter.DrawText(line, Abridge(text_, line.width), Role::Menu);
  }

 private:
  std::string text_;
};

}  // namespace kpt::kit
