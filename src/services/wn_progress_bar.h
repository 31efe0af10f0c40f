#pragma once

#include <algorithm>

#include "kit/object.h"
#include "kit/painter.h"
#include "services/dialog_layouts.h"

namespace kpt {

// A bar that is filled from the left by the last percentage given.
class WN_PROGRESS_BAR final : public kit::Object {
 public:
  explicit WN_PROGRESS_BAR(Spot spot) : Object({spot.left, spot.top, spot.width, 1}) {}

  void SetPercent(int percent) { percent_ = std::clamp(percent, 0, Full); }

  void Paint(const kit::Painter& painter) const override {
    painter.DrawFrame(Bounds(), kit::Frame::Field, kit::Role::Field);
    painter.Fill({0, 0, Bounds().width * percent_ / Full, 1}, kit::Role::Progress);
  }

 private:
  static constexpr int Full = 100;

  int percent_ = 0;
};

}  // namespace kpt
