#include "fields/scrolling.h"

#include <optional>

#include "services/events.h"

namespace kpt {
namespace {

std::optional<kit::Point> StepOf(kit::EventCode code) {
  switch (code) {
    case EV_SCROLL_LEFT: return kit::Point{-1, 0};
    case EV_SCROLL_RIGHT: return kit::Point{1, 0};
    case EV_SCROLL_UP: return kit::Point{0, -1};
    case EV_SCROLL_DOWN: return kit::Point{0, 1};
    default: return std::nullopt;
  }
}

}  // namespace

bool ScrollOnCommand(kit::Container& container, kit::EventCode code) {
  const std::optional<kit::Point> step = StepOf(code);
  if (!step) return false;
  const kit::Point before = container.ScrollOffset();
  container.ScrollBy(*step);
  return container.ScrollOffset() != before;
}

}  // namespace kpt
