/*
 * Turns a key into the codes it may mean to one class of object. The constructor fills a table of
 * rows, and Meanings() scans it from the front, so the order of the rows is the order of the
 * answers. Add() puts a row before the older ones, which stay in force behind it.
 */
#include "kit/event_map.h"

namespace kpt::kit {

EventMap::EventMap()
    : rows_{
          {ObjectClass::Any, keys::Enter, ev::Select},
          {ObjectClass::Button, keys::Space, ev::Select},
          {ObjectClass::ComboBox, keys::Space, ev::Select},
          {ObjectClass::Window, keys::Tab, ev::NextField},
          {ObjectClass::Window, keys::F(6), ev::NextField},
          {ObjectClass::Window, keys::Right, ev::NextField},
          {ObjectClass::Window, Shift(keys::Tab), ev::PreviousField},
          {ObjectClass::Window, Shift(keys::F(6)), ev::PreviousField},
          {ObjectClass::Window, keys::Left, ev::PreviousField},
          {ObjectClass::Window, keys::Escape, ev::CloseRequest},
          {ObjectClass::Window, keys::F(1), ev::Help},
          {ObjectClass::Window, Alt(keys::F(1)), ev::Help},
          {ObjectClass::Window, keys::F(10), ev::MenuBar},
          {ObjectClass::Window, Alt(keys::Space), ev::SystemMenu},
          {ObjectClass::Window, Alt(keys::F(5)), ev::Restore},
          {ObjectClass::Window, Alt(keys::F(6)), ev::NextWindow},
          {ObjectClass::Window, Alt(keys::F(7)), ev::Move},
          {ObjectClass::Window, Alt(keys::F(8)), ev::Stretch},
          {ObjectClass::Window, Alt(keys::F(10)), ev::Maximize},
      } {}

std::vector<EventCode> EventMap::Meanings(ObjectClass objectClass, Key key) const {
  std::vector<EventCode> codes;
  for (const Row& row : rows_) {
    // A row for Any does not reach windows: Enter gives a button ev::Select and then ev::Key, but
    // a window ev::Key alone.
    const bool applies =
        row.objectClass == objectClass || (row.objectClass == ObjectClass::Any && objectClass != ObjectClass::Window);
    if (applies && row.key == key) codes.push_back(row.code);
  }
  // Comes last, so the answer is not empty even for a key without a row.
  codes.push_back(ev::Key);
  return codes;
}

}  // namespace kpt::kit
