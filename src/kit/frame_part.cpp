#include "kit/frame_part.h"

#include "kit/window.h"

namespace kpt::kit {

Rect FramePart::Area() const {
  if (edge_ == Edge::Title) return {0, 0, Owner().Area().width, 1};
  const Rect view = Owner().Viewport();
  return {view.left, edge_ == Edge::Top ? view.top - 1 : view.Bottom(), view.width, 1};
}

Window& FramePart::Owner() const { return static_cast<Window&>(*Parent()); }

}  // namespace kpt::kit
