/*
 * Runs an open list: places it by its anchor, paints the rows in view, and turns keys and mouse
 * actions into an outcome for the owner. The current row and the scroll bar move together through
 * SetCurrent. Rows are found by one wrapping search that skips what cannot be selected, and a
 * failed search leaves the current row alone.
 */
#include "kit/pop_up.h"

#include <cstdlib>

#include "kit/painter.h"

namespace kpt::kit {
namespace {

// From the outer edge to the text: the border, and a blank.
constexpr int Margin = 2;

Rect Placed(Size size, Rect anchor, Size screen) {
  // Cutting the size to the screen first keeps the upper bounds of the clamps below from falling
  // under zero.
  size = {std::min(size.width, screen.width), std::min(size.height, screen.height)};
  int top = anchor.Bottom();
  if (top + size.height > screen.height && anchor.top >= size.height) top = anchor.top - size.height;
  return Rect::At(
      {std::clamp(anchor.left, 0, screen.width - size.width), std::clamp(top, 0, screen.height - size.height)}, size);
}

bool AnyRow(const PopUp::Row& /*row*/) { return true; }

}  // namespace

template <class Test>
std::optional<int> PopUp::Search(int start, int direction, Test test) const {
  for (int step = 0; step < Count(); ++step) {
    // Twice the count keeps the sum from going negative: with 5 rows, start -1 gives 9 % 5 = 4,
    // the last row. An empty list does not enter the loop, so there is no division by zero.
    const int index = (start + step * direction + 2 * Count()) % Count();
    if (At(index).selectable && test(At(index))) return index;
  }
  return std::nullopt;
}

PopUp::PopUp(std::vector<Row> rows, Rect anchor, const Metrics& metrics, int maxRows)
    : rows_(std::move(rows)), anchor_(anchor) {
  int width = anchor.width;
  for (const Row& row : rows_) width = std::max(width, row.caption.Width() + 2 * Margin);
  // A thin edge shares the anchor's line, so that no gap opens between the two.
  const int shared = metrics.HasThinEdges() ? 1 : 0;
  // The 2 is for the border lines: 30 rows with a limit of 8 give a height of 10. The area has to
  // be set before SetCurrent, which scrolls by it.
  area_ = Placed({width, std::min(Count(), maxRows) + 2}, anchor.Inset(0, shared), ScreenCells(metrics));
  face_ = area_.Inset(0, shared);
  SetCurrent(Search(0, 1, AnyRow).value_or(-1));
}

void PopUp::SetCurrent(int index) {
  // Callers pass -1 for a search that found nothing, and rely on this to change nothing.
  if (index < 0 || index >= Count()) return;
  current_ = index;
  bar_.Reveal(Range(), index, 1);
}

PopUp::Outcome PopUp::Handle(const Event& event) {
  if (event.code == ev::Key) return HandleKey(event.key);
  return event.code == ev::Mouse ? HandleMouse(event.mouse) : Outcome::Ignored;
}

void PopUp::Paint(const Painter& painter) const {
  const ScrollRange range = Range();
  painter.DrawFrame(area_, Frame::Menu, Role::Menu);
  for (int shown = 0; shown < range.visible; ++shown) {
    const int index = bar_.Offset(range) + shown;
    const Row& row = At(index);
    const Rect line{area_.left, area_.top + 1 + shown, area_.width, 1};
    const Role role = index == current_ ? Role::Selection : row.selectable ? Role::Menu : Role::DisabledMenu;
    if (index == current_) painter.DrawFrame(line.Inset(1, 0), Frame::Highlight, role);
    if (!row.selectable && row.caption.text.empty()) painter.DrawFrame(line, Frame::Separator, Role::Menu);
    painter.DrawText(line.Inset(Margin, 0), row.caption, role);
  }
  bar_.Paint(painter, range, Role::Menu);
}

ScrollRange PopUp::Range() const {
  const Rect rows = area_.Inset(1, 1);
  // The bar stands in the column just past the rows, which is the right border.
  return {{rows.Right(), rows.top, 1, rows.height}, Count(), std::max(0, rows.height)};
}

// The arrow keys wrap round; longer steps stop at the ends.
void PopUp::Step(int lines) {
  const int direction = lines < 0 ? -1 : 1;
  const int target = current_ + lines;
  const int within = std::max(0, std::min(target, Count() - 1));
  // A single step past row 9 of 10 wraps to row 0. A step of 6 from row 8 is held at 9, then
  // searches backwards, so an unselectable last row leads to the nearest one before it.
  const auto found = std::abs(lines) == 1 ? Search(target, direction, AnyRow) : Search(within, -direction, AnyRow);
  SetCurrent(found.value_or(-1));
}

PopUp::Outcome PopUp::HandleKey(Key key) {
  if (key == keys::Escape) return Outcome::Dismissed;
  if (key == keys::Enter || key == keys::Space) return current_ < 0 ? Outcome::Open : Outcome::Chosen;
  if (key.IsCharacter() || key.alt) return HandleCharacter(key);
  const std::optional<int> lines = LinesToScroll(key, Range());
  // Left and Right count as handled although they move nothing.
  if (!lines) return key == keys::Left || key == keys::Right ? Outcome::Open : Outcome::Ignored;
  Step(*lines);
  return Outcome::Open;
}

// A hot key chooses its row. Any other character goes to the next row that starts with it.
PopUp::Outcome PopUp::HandleCharacter(Key key) {
  // Starts at the current row, so among rows with the same hot key the current one comes first.
  if (const auto hot = Search(std::max(0, current_), 1, [key](const Row& row) { return row.caption.Answers(key); })) {
    SetCurrent(*hot);
    return Outcome::Chosen;
  }
  if (key.alt) return Outcome::Ignored;
  const auto starts = [key](const Row& row) {
    // A caption whose hot key is its first character lets Answers do the comparison.
    return !row.caption.text.empty() && Caption{row.caption.text, 0}.Answers(key);
  };
  // Starting after the current row makes repeated presses go round the rows that share a first
  // character.
  SetCurrent(Search(current_ + 1, 1, starts).value_or(-1));
  return Outcome::Open;
}

PopUp::Outcome PopUp::HandleMouse(Mouse mouse) {
  // The bar goes first, so that a drag begun on it does not select rows. The wheel leaves the list
  // open even when there is nothing to scroll.
  if (bar_.HandleMouse(Range(), mouse) || mouse.IsWheel()) return Outcome::Open;
  if (mouse.action == Mouse::Action::Press && !Contains(mouse.position)) return Outcome::Dismissed;
  const Rect rows = area_.Inset(1, 1);
  const int index = bar_.Offset(Range()) + mouse.position.y - rows.top;
  // The index may be out of range until the position is known to be inside the rows, so the order
  // of these tests matters.
  if (!rows.Contains(mouse.position) || !At(index).selectable) return Outcome::Open;
  if (mouse.action == Mouse::Action::Release) return pointedAt_ && index == current_ ? Outcome::Chosen : Outcome::Open;
  // A drag still over the anchor does not count as pointing, since the list may cover part of it.
  if (mouse.action == Mouse::Action::Press || !anchor_.Contains(mouse.position)) {
    pointedAt_ = true;
    SetCurrent(index);
  }
  return Outcome::Open;
}

}  // namespace kpt::kit
