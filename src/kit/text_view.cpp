/*
 * Shows wrapped text and scrolls it by keys or mouse. The layout is not stored: painting, keys and
 * the mouse each call LayOut(), so a change of text or area needs no update, and the scroll bar is
 * handed the current range each time.
 */
#include "kit/text_view.h"

#include "kit/painter.h"
#include "kit/word_wrap.h"

namespace kpt::kit {

void TextView::SetText(std::string text) {
  text_ = std::move(text);
  bar_ = ScrollBar();
}

Reply TextView::Event(const kit::Event& event) {
  if (event.code == ev::Key) return HandledIf(HandleKey(event.key));
  if (event.code == ev::Mouse) return HandledIf(bar_.HandleMouse(LayOut().range, Local(event.mouse)));
  return Object::Event(event);
}

void TextView::Paint(const Painter& painter) const {
  const Layout layout = LayOut();
  if (border_ == Border::Box) painter.DrawFrame(Bounds(), Frame::Table, Role::Window);
  const int first = bar_.Offset(layout.range);
  for (int row = 0; row < std::min(layout.range.visible, layout.range.total); ++row) {
    const Rect line{layout.page.left, layout.page.top + row, layout.page.width, 1};
    painter.DrawText(line, layout.lines[static_cast<std::size_t>(first + row)], Role::Window);
  }
  bar_.Paint(painter, layout.range, Role::Window);
}

TextView::Layout TextView::LayOut() const {
  Rect page = border_ == Border::Box ? Bounds().Inset(1, 1) : Bounds();
  std::vector<std::string> lines = WrapText(text_, page.width);
  int barColumn = page.Right();
  // In a page 40 wide from column 0, the bar goes to column 39, column 38 stays blank and the text
  // is wrapped again at 38. With a box the bar stands on the border, so the text keeps its width.
  if (border_ == Border::None && std::ssize(lines) > page.height) {
    // The bar takes the last column, and a blank one keeps the text off its track.
    barColumn = page.Right() - 1;
    page.width = std::max(0, page.width - 2);
    lines = WrapText(text_, page.width);
  }
  const ScrollRange range{
      {barColumn, page.top, 1, page.height}, static_cast<int>(lines.size()), std::max(0, page.height)};
  return {page, std::move(lines), range};
}

bool TextView::HandleKey(Key key) {
  const ScrollRange range = LayOut().range;
  const std::optional<int> lines = LinesToScroll(key, range);
  // With nothing hidden the key is ignored, and so left to others.
  if (!lines || range.Hidden() == 0) return false;
  bar_.ScrollBy(range, *lines);
  return true;
}

}  // namespace kpt::kit
