#pragma once

#include <memory>
#include <vector>

#include "kit/object.h"
#include "kit/scroll_bar.h"

namespace kpt::kit {

// A scrolling window with a border one cell wide, such as a table on a page. Scroll bars appear on the border when
// the children do not fit inside it. The order of the children is the order of the Tab key.
class Container : public Object {
 public:
  explicit Container(Rect area);

  // Adds the child in front of `before`, or at the end. On the screen it is given ev::Show.
  template <class T>
  T& Add(std::unique_ptr<T> child, const Object* before = nullptr) {
    T& added = *child;
    Insert(std::move(child), before);
    return added;
  }
  template <class T, class... Arguments>
  T& Emplace(Arguments&&... arguments) {
    return Add(std::make_unique<T>(std::forward<Arguments>(arguments)...));
  }
  // The child is given ev::Removed, never ev::Leave, and is destroyed once no handler can be running in it.
  void Remove(Object& child);

  const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
  // Null after the last child.
  Object* ChildAfter(const Object& child) const;
  // The children in order, each followed by its own descendants.
  std::vector<Object*> Descendants() const;
  // Gives the event to every descendant and then to the container.
  void Broadcast(const kit::Event& event);

  // The focus of the window if it lies in this container, however deep and whether or not the window is on top.
  Object* Focused() const;

  // Where the children show, counted from the container's outer corner.
  virtual Rect Viewport() const { return Bounds().Inset(1, 1); }
  // Where the children's own origin lies, counted from the same corner.
  Point ContentOrigin() const { return Viewport().Origin() - ScrollOffset(); }
  Point ScrollOffset() const;
  void ScrollBy(Point distance);
  // Scrolls this container and those around it to show an area given as a child's is.
  void Reveal(Rect area);
  // The object that a click on the screen cell goes to.
  virtual Object& ObjectAt(Point position);

  Reply Event(const kit::Event& event) override;
  void Paint(const Painter& painter) const override;
  bool CanFocus() const final { return false; }
  bool TakesMouse() const final { return true; }
  bool PressHotKey(Key key) override;

 protected:
  void Adopt(Object& part) { part.parent_ = this; }
  // Paints the children and the scroll bars.
  void PaintContents(const Painter& painter) const;

 private:
  struct Ranges {
    ScrollRange horizontal;
    ScrollRange vertical;
  };

  Ranges Measure() const;
  std::vector<std::unique_ptr<Object>>::const_iterator Find(const Object* child) const;
  void Insert(std::unique_ptr<Object> child, const Object* before);
  bool TurnPage(int direction);

  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Object>> removed_;  // While there is no window manager to keep them.
  ScrollBar horizontal_{ScrollBar::Axis::Horizontal};
  ScrollBar vertical_;
};

}  // namespace kpt::kit
