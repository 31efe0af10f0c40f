/*
 * Chooses the field that the focus should go to, and leaves moving it to the caller. One search
 * follows the order of descendants; the other two go by position. The positional ones share a
 * scorer that ranks a container's children by line and then by column gap, and descends when a
 * container wins. On the way in or out, the starting area is restated in the coordinates of the
 * container being searched, so that columns stay comparable.
 */
#include "kit/navigation.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include "kit/container.h"

namespace kpt::kit {
namespace {

// Seen from outside, a field in a container keeps its columns but stands on the container's lines.
Rect InParentOf(const Container& container, Rect area) {
  const Rect outer = container.Area();
  return {area.left + outer.left + container.ContentOrigin().x, outer.top, area.width, outer.height};
}

// Shared columns give 0. A field starting at column 10 beside one whose Right() is 8 gives 3, and
// one that merely touches gives 1, so it ranks behind an overlap.
int ColumnDistance(Rect a, Rect b) { return std::max({0, a.left - b.Right() + 1, b.left - a.Right() + 1}); }

bool HoldsField(const Object& object) {
  const auto* container = dynamic_cast<const Container*>(&object);
  if (!container) return object.CanFocus();
  return std::ranges::any_of(container->Children(), [](const auto& child) { return HoldsField(*child); });
}

Object* FirstRowField(const Container& container, Rect from, int direction);

// The field of the child whose top line ranks lowest, and among those the nearest in its columns. `rank` gives
// nothing for a line that is out of the question.
template <class Rank>
Object* Nearest(const Container& container, Rect from, int direction, Rank rank) {
  Object* best = nullptr;
  std::pair<int, int> bestScore;
  for (const auto& child : container.Children()) {
    const Rect area = child->Area();
    const std::optional<int> lineRank = rank(area.top);
    if (!lineRank) continue;
    const std::pair score{*lineRank, ColumnDistance(area, from)};
    // A tie keeps the earlier child. HoldsField comes last because it may walk a whole subtree.
    if ((!best || score < bestScore) && HoldsField(*child)) {
      best = child.get();
      bestScore = score;
    }
  }
  const auto* inner = dynamic_cast<const Container*>(best);
  if (!inner) return best;
  // Only the columns are shifted, as FirstRowField ranks by the child's own line and ignores that
  // of `from`.
  return FirstRowField(*inner, from.Moved({-inner->Area().left - inner->ContentOrigin().x, 0}), direction);
}

Object* FirstRowField(const Container& container, Rect from, int direction) {
  // Going up, tops 2 and 7 rank as -2 and -7, so the lowest row wins.
  return Nearest(container, from, direction, [direction](int top) { return top * direction; });
}

}  // namespace

Object* FieldInOrder(const Container& root, const Object* from, int direction) {
  std::vector<Object*> order = root.Descendants();
  if (direction < 0) std::ranges::reverse(order);
  if (const auto place = std::ranges::find(order, from); place != order.end()) {
    // With A, B, C, D and `from` at B, the order becomes C, D, A, B, which gives the wrap.
    std::rotate(order.begin(), std::next(place), order.end());
  }
  const auto found = std::ranges::find_if(
      order, [from](const Object* object) { return object->CanFocus() && !(from && from->Encloses(*object)); });
  return found == order.end() ? nullptr : *found;
}

Object* FieldInNextRow(const Object& from, int direction) {
  Rect area = from.Area();
  for (const Container* container = from.Parent(); container; container = container->Parent()) {
    const auto beyond = [&](int top) {
      const int lines = (top - area.top) * direction;
      return lines > 0 ? std::optional(lines) : std::nullopt;
    };
    if (Object* found = Nearest(*container, area, direction, beyond)) return found;
    // At the outermost container the search wraps to the far row, which may lead back to `from`
    // itself.
    if (!container->Parent()) return FirstRowField(*container, area, direction);
    // The area now has the container's lines, so neighbours with the same top as the container do
    // not count as a further row.
    area = InParentOf(*container, area);
  }
  return nullptr;
}

Object* FieldLinesAway(const Container& container, const Object& from, int lines) {
  Rect area = from.Area();
  // `from` must lie inside `container`, because the climb stops only there.
  for (const Container* inner = from.Parent(); inner != &container; inner = inner->Parent()) {
    area = InParentOf(*inner, area);
  }
  const auto distance = [&](int top) {
    return (top - area.top) * lines > 0 ? std::optional(std::abs(area.top + lines - top)) : std::nullopt;
  };
  return Nearest(container, area, lines < 0 ? -1 : 1, distance);
}

}  // namespace kpt::kit
