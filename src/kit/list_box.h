#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/display.h"
#include "kit/object.h"
#include "kit/scroll_bar.h"

namespace kpt::kit {

// A vertical list that uses every line of its area. Enter or a click on an entry gives it ev::Select.
class ListBox : public Object {
 public:
  struct Entry {
    std::string text;
    std::optional<Glyph> icon;
  };

  explicit ListBox(Rect area, std::vector<Entry> entries = {});

  const std::vector<Entry>& Entries() const { return entries_; }
  // The first entry becomes current.
  void SetEntries(std::vector<Entry> entries);
  // Null in an empty list.
  const Entry* Current() const { return entries_.empty() ? nullptr : &entries_[static_cast<std::size_t>(current_)]; }
  int CurrentIndex() const { return current_; }
  void SetCurrentIndex(int index);

  Reply Event(const kit::Event& event) override;
  void Paint(const Painter& painter) const override;

 private:
  ScrollRange Range() const;
  Rect Rows() const;
  Reply HandleMouse(Mouse mouse);

  std::vector<Entry> entries_;
  int current_ = 0;
  ScrollBar bar_;
};

}  // namespace kpt::kit
