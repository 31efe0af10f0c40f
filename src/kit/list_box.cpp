/*
 * Shows entries one to a row and keeps a current index that keys and the mouse move. Range
 * describes the list to the scroll bar, which supplies the offset of the first visible entry, and
 * painting and clicks both add that offset to a row. Index changes go through SetCurrentIndex,
 * which also scrolls the entry into view.
 */
#include "kit/list_box.h"

#include "kit/painter.h"

namespace kpt::kit {
namespace {

constexpr int IconWidth = 2;

}  // namespace

ListBox::ListBox(Rect area, std::vector<Entry> entries) : Object(area), entries_(std::move(entries)) {
  SetSelectable(true);
}

void ListBox::SetEntries(std::vector<Entry> entries) {
  entries_ = std::move(entries);
  SetCurrentIndex(0);
}

void ListBox::SetCurrentIndex(int index) {
  const ScrollRange range = Range();
  // With 5 entries, index 9 becomes 4. In an empty list the upper limit is -1, so the outer max
  // must come last to give 0.
  current_ = std::max(0, std::min(index, range.total - 1));
  bar_.Reveal(range, current_, 1);
}

Reply ListBox::Event(const kit::Event& event) {
  if (event.code == ev::Mouse) return HandleMouse(Local(event.mouse));
  if (event.code == ev::Select && entries_.empty()) return Reply::Ignored;
  if (event.code != ev::Key) return Object::Event(event);
  const std::optional<int> lines = LinesToScroll(event.key, Range());
  if (lines) SetCurrentIndex(current_ + *lines);
  return HandledIf(lines.has_value());
}

void ListBox::Paint(const Painter& painter) const {
  const ScrollRange range = Range();
  const bool focused = HasFocus();
  // An empty list has no row to highlight, so the whole field shows the focus instead.
  const Role plain = !CanFocus() ? Role::Disabled : focused && entries_.empty() ? Role::FocusedField : Role::Field;
  painter.DrawFrame(Bounds(), Frame::Field, plain);
  for (int row = 0; row < std::min(range.visible, range.total); ++row) {
    const int index = bar_.Offset(range) + row;
    const Entry& entry = entries_[static_cast<std::size_t>(index)];
    const Role role = focused && index == current_ ? Role::Selection : plain;
    const int indent = entry.icon ? IconWidth : 0;
    if (role != plain) painter.DrawFrame({0, row, Rows().width, 1}, Frame::Highlight, role);
    if (entry.icon) painter.DrawGlyph({0, row, IconWidth, 1}, *entry.icon, role);
    painter.DrawText({indent, row, Rows().width - indent, 1}, entry.text, role);
  }
  bar_.Paint(painter, range, plain);
}

ScrollRange ListBox::Range() const {
  const Rect bounds = Bounds();
  return {{bounds.Right() - 1, 0, 1, bounds.height}, static_cast<int>(entries_.size()), bounds.height};
}

Rect ListBox::Rows() const {
  const ScrollRange range = Range();
  // The last column is given up only while the bar is needed: a width of 20 leaves 19 for the
  // text.
  return {0, 0, Area().width - (range.Hidden() > 0 ? 1 : 0), std::min(range.visible, range.total)};
}

Reply ListBox::HandleMouse(Mouse mouse) {
  // The bar goes first, since it also scrolls by mouse.
  if (bar_.HandleMouse(Range(), mouse)) return Reply::Handled;
  if (mouse.IsWheel() || !Rows().Contains(mouse.position)) return Reply::Ignored;
  SetCurrentIndex(bar_.Offset(Range()) + mouse.position.y);
  // Press and drag only move the current entry; the release chooses it.
  if (mouse.action == Mouse::Action::Release) Notify(ev::Select);
  return Reply::Handled;
}

}  // namespace kpt::kit
