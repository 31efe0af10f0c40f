#pragma once

#include <string>
#include <vector>

#include "kit/object.h"
#include "kit/scroll_bar.h"

namespace kpt::kit {

// Lines of text to read, wrapped by WrapText(). When they do not fit, a scroll bar takes the last column, and without
// a border the text keeps one blank column from it. Made selectable, the view takes the focus and scrolls by the arrow
// and page keys.
class TextView : public Object {
 public:
  // A border takes the outermost cells of the area.
  enum class Border { None, Box };

  TextView(Rect area, std::string text, Border border = Border::None)
      : Object(area), text_(std::move(text)), border_(border) {}

  const std::string& Text() const { return text_; }
  // Also scrolls back to the top.
  void SetText(std::string text);

  Reply Event(const kit::Event& event) override;
  void Paint(const Painter& painter) const override;
  std::string PrintedText() const override { return text_; }
  bool TakesMouse() const override { return CanFocus() || LayOut().range.Hidden() > 0; }

 private:
  struct Layout {
    Rect page;
    std::vector<std::string> lines;
    ScrollRange range;
  };

  Layout LayOut() const;
  bool HandleKey(Key key);

  std::string text_;
  Border border_;
  ScrollBar bar_;
};

}  // namespace kpt::kit
