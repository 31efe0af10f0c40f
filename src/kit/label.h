/*
 * Holds a single row of text, which it paints with the given alignment and returns unchanged for
 * printing.
 */
#pragma once

#include <string>

#include "kit/object.h"
#include "kit/painter.h"

namespace kpt::kit {

// One line of fixed text, cut to its width.
class Label : public Object {
 public:
  // The height is fixed at one row, and a longer text does not widen the area.
  Label(int left, int top, int width, std::string text, Align align = Align::Left)
      : Object({left, top, width, 1}), text_(std::move(text)), align_(align) {}

  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  void Paint(const Painter& painter) const override { painter.DrawText(Bounds(), text_, Role::Window, align_); }
  std::string PrintedText() const override { return text_; }

 private:
  std::string text_;
  Align align_;
};

}  // namespace kpt::kit
