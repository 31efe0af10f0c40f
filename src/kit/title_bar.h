#pragma once

#include <optional>

#include "kit/frame_part.h"

namespace kpt::kit {

// The top line of every window: its title and maximize button. It also moves and stretches the window.
class TitleBar final : public FramePart {
 public:
  static constexpr int ButtonWidth = 3;

  TitleBar() : FramePart(Edge::Title) {}

  Reply Event(const kit::Event& event) override;
  void Paint(const Painter& painter) const override;

 private:
  Rect MaximizeButton() const { return {Area().width - ButtonWidth - 1, 0, ButtonWidth, 1}; }
  bool Movable() const;
  Reply BeginSteering(bool stretching);
  Reply Steer(Key key);
  Reply HandleMouse(Mouse mouse);

  std::optional<Point> grip_;  // Where the mouse holds the bar.
  Rect areaBefore_;            // What Esc goes back to.
  bool stretching_ = false;
};

}  // namespace kpt::kit
