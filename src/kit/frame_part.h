#pragma once

#include "kit/object.h"

namespace kpt::kit {

// A piece of a window's frame. It does not scroll, never has the focus and is not among the window's children.
class FramePart : public Object {
 public:
  enum class Edge { Title, Top, Bottom };

  explicit FramePart(Edge edge) : Object({}), edge_(edge) {}

  Edge DockedAt() const { return edge_; }

  // The whole line at that edge.
  Rect Area() const override;
  bool Docked() const final { return true; }
  bool TakesMouse() const final { return true; }

 protected:
  Window& Owner() const;

 private:
  Edge edge_;
};

}  // namespace kpt::kit
