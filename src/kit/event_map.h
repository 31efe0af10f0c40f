#pragma once

#include <vector>

#include "kit/event.h"

namespace kpt::kit {

// Whom a row of the event map is for. `Window` is a window on the desktop, and `Any` is every object inside one.
enum class ObjectClass { Any, Window, Button, TextField, ComboBox };

// What keys mean. A key is offered to the focus, then to each container around it, and last to the window. Each is
// given the codes of its rows, the newest row first, and then the plain ev::Key, until one is not ignored.
class EventMap {
 public:
  struct Row {
    ObjectClass objectClass;
    Key key;
    EventCode code;
  };

  // Starts with the kit's usual rows.
  EventMap();

  void Add(Row row) { rows_.insert(rows_.begin(), row); }
  std::vector<EventCode> Meanings(ObjectClass objectClass, Key key) const;

 private:
  std::vector<Row> rows_;
};

}  // namespace kpt::kit
