#include "services/events.h"

#include "kit/event_map.h"

namespace kpt {
namespace {

namespace keys = kit::keys;

struct Assignment {
  kit::Key key;
  kit::EventCode code;
};

constexpr Assignment WindowKeys[] = {
    {Shift(keys::F(4)), kit::ev::CloseRequest},
    {Alt(keys::F(4)), kit::ev::CloseRequest},
    {Shift(keys::F(3)), kit::ev::ExitRequest},
    {kit::Ctrl(U'c'), kit::ev::ExitRequest},
    {keys::F(5), kit::ev::Redisplay},
    {keys::F(2), EV_INSERT_ROW},
    {keys::F(3), EV_DELETE_ROW},
    {Ctrl(keys::F(2)), EV_INSERT_FIELD},
    {Ctrl(keys::F(3)), EV_DELETE_FIELD},
};

// These are for the table around the focus, and failing that for its window.
constexpr Assignment TableKeys[] = {
    {Ctrl(keys::Tab), EV_LEAVE_TABLE}, {Ctrl(keys::F(6)), EV_LEAVE_TABLE},   {Ctrl(keys::Left), EV_SCROLL_LEFT},
    {Alt(keys::Left), EV_SCROLL_LEFT}, {Ctrl(keys::Right), EV_SCROLL_RIGHT}, {Alt(keys::Right), EV_SCROLL_RIGHT},
    {Ctrl(keys::Up), EV_SCROLL_UP},    {Alt(keys::Up), EV_SCROLL_UP},        {Ctrl(keys::Down), EV_SCROLL_DOWN},
    {Alt(keys::Down), EV_SCROLL_DOWN},
};

}  // namespace

void AddProgramKeys(kit::EventMap& map) {
  for (const auto& [key, code] : WindowKeys) map.Add({kit::ObjectClass::Window, key, code});
  for (const auto& [key, code] : TableKeys) {
    map.Add({kit::ObjectClass::Any, key, code});
    map.Add({kit::ObjectClass::Window, key, code});
  }
}

}  // namespace kpt
