#include "kit/container.h"

#include "kit/navigation.h"
#include "kit/painter.h"
#include "kit/window.h"
#include "kit/window_manager.h"

namespace kpt::kit {
namespace {

void TellAll(Object& object, EventCode code) {
  if (auto* container = dynamic_cast<Container*>(&object)) {
    container->Broadcast({.code = code});
  } else {
    object.Event({.code = code});
  }
}

// Goes right back to the start where that will do, as headings and labels stand before their fields.
void RevealSpan(ScrollBar& bar, const ScrollRange& range, int first, int count) {
  if (first <= bar.Offset(range) && first + count <= range.visible) bar.ScrollTo(range, 0);
  bar.Reveal(range, first, count);
}

}  // namespace

Container::Container(Rect area) : Object(area) { SetSelectable(true); }

void Container::Insert(std::unique_ptr<Object> child, const Object* before) {
  Object& added = **children_.insert(before ? Find(before) : children_.end(), std::move(child));
  Adopt(added);
  if (Manager()) TellAll(added, ev::Show);
}

void Container::Remove(Object& child) {
  if (child.parent_ != this) return;
  if (Window* window = TopWindow()) window->focus_.Forget(child);
  const auto place = children_.begin() + (Find(&child) - children_.cbegin());
  std::unique_ptr<Object> removed = std::move(*place);
  children_.erase(place);
  child.parent_ = nullptr;
  if (WindowManager* manager = Manager()) {
    manager->Retire(std::move(removed));
  } else {
    removed_.push_back(std::move(removed));
  }
  TellAll(child, ev::Removed);
}

Object* Container::ChildAfter(const Object& child) const {
  const auto place = Find(&child);
  return children_.end() - place > 1 ? std::next(place)->get() : nullptr;
}

std::vector<Object*> Container::Descendants() const {
  std::vector<Object*> all;
  for (const auto& child : children_) {
    all.push_back(child.get());
    if (const auto* container = dynamic_cast<const Container*>(child.get())) {
      const std::vector<Object*> inner = container->Descendants();
      all.insert(all.end(), inner.begin(), inner.end());
    }
  }
  return all;
}

void Container::Broadcast(const kit::Event& event) {
  for (Object* object : Descendants()) {
    if (Encloses(*object)) object->Event(event);
  }
  Event(event);
}

Object* Container::Focused() const {
  const Window* window = TopWindow();
  Object* focus = window ? window->focus_.Holder() : nullptr;
  return focus && Encloses(*focus) ? focus : nullptr;
}

Point Container::ScrollOffset() const {
  const Ranges ranges = Measure();
  return {horizontal_.Offset(ranges.horizontal), vertical_.Offset(ranges.vertical)};
}

void Container::ScrollBy(Point distance) {
  const Ranges ranges = Measure();
  horizontal_.ScrollBy(ranges.horizontal, distance.x);
  vertical_.ScrollBy(ranges.vertical, distance.y);
}

void Container::Reveal(Rect area) {
  const Ranges ranges = Measure();
  RevealSpan(horizontal_, ranges.horizontal, area.left, area.width);
  RevealSpan(vertical_, ranges.vertical, area.top, area.height);
  if (!Parent()) return;
  const Size room = Parent()->Viewport().Extent();
  const Rect whole = Area();
  const bool fits = whole.width <= room.width && whole.height <= room.height;
  Parent()->Reveal(fits ? whole : area.Moved(whole.Origin() + ContentOrigin()));
}

Object& Container::ObjectAt(Point position) {
  const Point local = position - ScreenArea().Origin();
  if (!Viewport().Contains(local)) return *this;
  const Point inContents = local - ContentOrigin();
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
    if (!(*child)->Area().Contains(inContents) || !(*child)->TakesMouse()) continue;
    auto* container = dynamic_cast<Container*>(child->get());
    return container ? container->ObjectAt(position) : **child;
  }
  return *this;
}

Reply Container::Event(const kit::Event& event) {
  if (event.code == ev::Mouse) {
    const Ranges ranges = Measure();
    const Mouse mouse = Local(event.mouse);
    return HandledIf(vertical_.HandleMouse(ranges.vertical, mouse) ||
                     horizontal_.HandleMouse(ranges.horizontal, mouse));
  }
  if (event.code == ev::Key && event.key == keys::PageUp) return HandledIf(TurnPage(-1));
  if (event.code == ev::Key && event.key == keys::PageDown) return HandledIf(TurnPage(1));
  return Object::Event(event);
}

void Container::Paint(const Painter& painter) const {
  painter.DrawFrame(Bounds(), Frame::Table, Role::Window);
  PaintContents(painter);
}

bool Container::PressHotKey(Key key) {
  return std::ranges::any_of(children_, [key](const auto& child) { return child->PressHotKey(key); });
}

void Container::PaintContents(const Painter& painter) const {
  const Painter contents = painter.ClippedTo(Viewport()).MovedTo(ContentOrigin());
  const Rect visible = contents.Visible();
  for (const auto& child : children_) {
    const Rect area = child->Area();
    if (!area.Intersection(visible).Empty()) child->Paint(contents.MovedTo(area.Origin()));
  }
  const Ranges ranges = Measure();
  horizontal_.Paint(painter.OnBottomEdge(), ranges.horizontal, Role::Window);
  vertical_.Paint(painter, ranges.vertical, Role::Window);
}

Container::Ranges Container::Measure() const {
  Size contents;
  for (const auto& child : children_) {
    const Rect area = child->Area();
    contents = {std::max(contents.width, area.Right()), std::max(contents.height, area.Bottom())};
  }
  const Rect view = Viewport();
  return {.horizontal = {{view.left, Bounds().Bottom() - 1, view.width, 1}, contents.width, std::max(0, view.width)},
          .vertical = {{view.Right(), view.top, 1, view.height}, contents.height, std::max(0, view.height)}};
}

std::vector<std::unique_ptr<Object>>::const_iterator Container::Find(const Object* child) const {
  return std::ranges::find(children_, child, &std::unique_ptr<Object>::get);
}

// The focus travels with the page.
bool Container::TurnPage(int direction) {
  const ScrollRange range = Measure().vertical;
  if (range.Hidden() == 0) return false;
  const int lines = direction * range.visible;
  vertical_.ScrollBy(range, lines);
  if (const Object* focus = Focused()) {
    Object* target = FieldLinesAway(*this, *focus, lines);
    if (target && target != focus) TopWindow()->Navigate(*target);
    if (const Object* now = Focused()) now->ScrollIntoView();
  }
  return true;
}

}  // namespace kpt::kit
