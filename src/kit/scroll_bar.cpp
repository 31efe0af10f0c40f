/*
 * Does the arithmetic of a scroll bar, between an offset in lines and a thumb in cells. The range
 * comes with each call, while the bar remembers between mouse events whether it was pressed and
 * where the thumb is held. Thumb maps the offset to a place on the track, and Drag applies the
 * reverse, so the two must stay in step.
 */
#include "kit/scroll_bar.h"

#include <utility>

#include "kit/painter.h"

namespace kpt::kit {
namespace {

constexpr int WheelLines = 3;

int RoundedShare(int value, int numerator, int denominator) {
  // Adding half the denominator rounds to the nearest: 5 * 3 / 8 gives (15 + 4) / 8 = 2, where
  // plain division gives 1.
  return (value * numerator + denominator / 2) / denominator;
}

}  // namespace

std::optional<int> LinesToScroll(Key key, const ScrollRange& range) {
  if (key == keys::Up) return -1;
  if (key == keys::Down) return 1;
  if (key == keys::PageUp) return -range.visible;
  if (key == keys::PageDown) return range.visible;
  // The whole total reaches the start from anywhere, but overshoots, so the caller has to bound it
  // as PopUp::Step does.
  if (key == keys::Home) return -range.total;
  if (key == keys::End) return range.total;
  return std::nullopt;
}

void ScrollBar::Reveal(const ScrollRange& range, int first, int count) {
  ScrollTo(range, std::min(first, std::max(Offset(range), first + count - range.visible)));
}

bool ScrollBar::HandleMouse(const ScrollRange& range, Mouse mouse) {
  const Point inBar = mouse.position - range.bar.Origin();
  const int along = Vertical() ? inBar.y : inBar.x;
  switch (mouse.action) {
    case Mouse::Action::WheelUp:
    case Mouse::Action::WheelDown:
      // A horizontal bar, or one with nothing hidden, leaves the wheel to the caller.
      if (!Vertical() || range.Hidden() == 0) return false;
      ScrollBy(range, mouse.action == Mouse::Action::WheelUp ? -WheelLines : WheelLines);
      return true;
    case Mouse::Action::Press:
      // Remembered until the release, so later drags belong to the bar even when the pointer
      // leaves it.
      pressed_ = range.Hidden() > 0 && range.bar.Contains(mouse.position);
      if (pressed_) Press(range, along);
      return pressed_;
    case Mouse::Action::Drag:
      if (pressed_) Drag(range, along);
      return pressed_;
    case Mouse::Action::Release: return std::exchange(pressed_, false);
  }
  return false;
}

void ScrollBar::Paint(const Painter& painter, const ScrollRange& range, Role role) const {
  if (range.Hidden() == 0) return;
  const Span track = Track(range);
  if (track.length > 0) {
    painter.DrawFrame(Cells(range, track), Frame::ScrollTrack, role);
    painter.DrawFrame(Cells(range, Thumb(range)), Frame::ScrollThumb, role);
  }
  painter.DrawGlyph(Cells(range, {0, 1}), Vertical() ? Glyph::ScrollUp : Glyph::ScrollLeft, role);
  // A bar 10 long has its track in cells 1 to 8, so the second arrow is in cell 9.
  painter.DrawGlyph(Cells(range, {track.length + 1, 1}), Vertical() ? Glyph::ScrollDown : Glyph::ScrollRight, role);
}

ScrollBar::Span ScrollBar::Track(const ScrollRange& range) const {
  return {1, (Vertical() ? range.bar.height : range.bar.width) - 2};
}

ScrollBar::Span ScrollBar::Thumb(const ScrollRange& range) const {
  const Span track = Track(range);
  const int length = std::max(1, track.length * range.visible / range.total);
  // With a track of 8, 10 of 40 lines visible and offset 15, the length is 2 and the thumb starts
  // at 1 + 6 * 15 / 30 = 4. Something must be hidden, or this divides by zero; the callers check
  // that first.
  return {track.first + RoundedShare(track.length - length, Offset(range), range.Hidden()), length};
}

Rect ScrollBar::Cells(const ScrollRange& range, Span span) const {
  const Rect cells = Vertical() ? Rect{0, span.first, 1, span.length} : Rect{span.first, 0, span.length, 1};
  return cells.Moved(range.bar.Origin());
}

void ScrollBar::Press(const ScrollRange& range, int along) {
  const Span thumb = Thumb(range);
  // Stays -1 unless the thumb itself is hit, so that dragging after a press on an arrow or the
  // track does nothing.
  grip_ = -1;
  if (along == 0) {
    ScrollBy(range, -1);
  } else if (along > Track(range).length) {
    ScrollBy(range, 1);
  } else if (along < thumb.first) {
    ScrollBy(range, -range.visible);
  } else if (along >= thumb.first + thumb.length) {
    ScrollBy(range, range.visible);
  } else {
    // The cell of the thumb under the pointer, so that the thumb does not jump when the drag
    // begins.
    grip_ = along - thumb.first;
  }
}

void ScrollBar::Drag(const ScrollRange& range, int along) {
  if (grip_ < 0 || range.Hidden() == 0) return;
  const Span track = Track(range);
  const int travel = track.length - Thumb(range).length;
  // In the same example, a thumb of 2 has 6 cells to travel, and dragging its first cell to 4
  // gives 30 * 3 / 6 = 15. A thumb that fills the track has no travel to divide by.
  if (travel > 0) ScrollTo(range, RoundedShare(range.Hidden(), along - grip_ - track.first, travel));
}

}  // namespace kpt::kit
