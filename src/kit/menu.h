#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kit/event.h"
#include "kit/pop_up.h"

namespace kpt::kit {

// An entry of a menu. Choosing it queues its value for the menu's window. The text may mark a hot key.
class MenuItem {
 public:
  MenuItem(std::string text, EventCode value) : text_(std::move(text)), value_(value) {}
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;
  virtual ~MenuItem() = default;

  const std::string& Text() const { return text_; }
  EventCode Value() const { return value_; }

  // Asked each time the menu opens.
  virtual bool Selectable() const { return selectable_; }
  void SetSelectable(bool selectable) { selectable_ = selectable; }

 private:
  std::string text_;
  EventCode value_;
  bool selectable_ = true;
};

// The entries behind a pull-down item or a system button.
class Menu {
 public:
  template <class T>
  T& Add(std::unique_ptr<T> item) {
    T& added = *item;
    items_.push_back(std::move(item));
    return added;
  }
  MenuItem& Add(std::string text, EventCode value) { return Add(std::make_unique<MenuItem>(std::move(text), value)); }
  void AddSeparator() { Add("", ev::None).SetSelectable(false); }

  const std::vector<std::unique_ptr<MenuItem>>& Items() const { return items_; }

  PopUp PopUpAt(Rect anchor, const Metrics& metrics) const;
  EventCode ChosenIn(const PopUp& popUp) const { return items_[static_cast<std::size_t>(popUp.Current())]->Value(); }

 private:
  std::vector<std::unique_ptr<MenuItem>> items_;
};

}  // namespace kpt::kit
