#pragma once

#include <optional>
#include <vector>

#include "kit/caption.h"
#include "kit/display.h"
#include "kit/event.h"
#include "kit/scroll_bar.h"

namespace kpt::kit {

// The open list of a menu or a combo box, in screen cells. Its owner grabs the input and passes it on.
class PopUp {
 public:
  // A row without text that cannot be selected is a separator.
  struct Row {
    Caption caption;
    bool selectable = true;
  };

  enum class Outcome { Ignored, Open, Chosen, Dismissed };

  PopUp() = default;
  // Opens below the anchor, else above it, else wherever it fits on the screen.
  PopUp(std::vector<Row> rows, Rect anchor, const Metrics& metrics, int maxRows);

  // -1 when no row can be selected.
  int Current() const { return current_; }
  void SetCurrent(int index);
  bool Contains(Point position) const { return face_.Contains(position); }

  Outcome Handle(const Event& event);
  void Paint(const Painter& painter) const;

 private:
  int Count() const { return static_cast<int>(rows_.size()); }
  const Row& At(int index) const { return rows_[static_cast<std::size_t>(index)]; }
  ScrollRange Range() const;
  // The first row from `start` on, wrapping round, that can be selected and passes the test.
  template <class Test>
  std::optional<int> Search(int start, int direction, Test test) const;
  void Step(int lines);
  Outcome HandleKey(Key key);
  Outcome HandleCharacter(Key key);
  Outcome HandleMouse(Mouse mouse);

  std::vector<Row> rows_;
  Rect anchor_;
  Rect area_;
  Rect face_;  // The cells that the list is seen to cover.
  ScrollBar bar_;
  int current_ = -1;
  bool pointedAt_ = false;  // Until then, the release of the click that opened the list chooses nothing.
};

}  // namespace kpt::kit
